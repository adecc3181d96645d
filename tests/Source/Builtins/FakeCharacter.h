#pragma once
#include <string>
#include <vector>

#include "BuiltinFixture.h"
#include "Source/GameComponent/EventRequest.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/TokenList.h"
#include "Source/Interpreter/TokenMap.h"

namespace BuiltinsTest {

// A character as the built-ins see it: it records what they ask of it.
class FakeCharacter : public Vorn::Interpreter::BuiltinCaller {
public:
    explicit FakeCharacter(std::wstring objectID = L"", std::wstring groupID = L"")
        : objectID(std::move(objectID)), groupID(std::move(groupID)) {}

    void QueueCommand(Vorn::Interpreter::TokenList call) override { queue.push_back(std::move(call)); }
    Vorn::Interpreter::TokenMap* SavedValues() override { return store; }
    std::wstring GroupID() const override { return groupID; }
    std::wstring ObjectID() const override { return objectID; }
    std::vector<BuiltinCaller*> Characters() override;
    std::wstring ParentID() const override { return parent != nullptr ? parent->ObjectID() : std::wstring(); }
    void Follow(BuiltinCaller* character) override;
    void PushEventRequest(std::wstring name, int priority, int action, std::wstring soundName,
                          Vorn::Interpreter::TokenList code) override;
    std::wstring CurrentFuncName() const override { return funcName; }

    std::wstring objectID;
    std::wstring groupID;
    std::wstring funcName;
    Vorn::Interpreter::TokenMap* store = nullptr;
    // All characters in creation order; null means this one is alone.
    std::vector<FakeCharacter*>* registry = nullptr;
    std::vector<Vorn::Interpreter::TokenList> queue;
    BuiltinCaller* parent = nullptr;
    // Every Follow in order; null stands for the desktop.
    std::vector<BuiltinCaller*> followed;
    std::vector<Vorn::GameComponent::EventRequest> requests;
};

// A fixture whose engine belongs to `acting` while it is set.
class CharacterFixture : public BuiltinFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The tokens' texts joined by blanks.
    static std::wstring Joined(const Vorn::Interpreter::TokenList& tokens);
    static Vorn::Interpreter::BuiltinCaller* FindActing(const Vorn::Interpreter::ScriptEngine& engine);

    FakeCharacter* acting = nullptr;
};

}  // namespace BuiltinsTest
