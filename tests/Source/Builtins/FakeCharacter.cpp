/*
 * Connects an engine to the fake character a test chooses and records what the built-ins ask of
 * it. The lookup is a plain function without a fixture, so SetUp publishes the running fixture
 * through a file-wide pointer and TearDown withdraws it.
 */
#include "FakeCharacter.h"

using namespace Vorn::Interpreter;

namespace BuiltinsTest {

namespace {
CharacterFixture* current = nullptr;
}  // namespace

BuiltinCaller* CharacterFixture::FindActing(const ScriptEngine&) {
    // Read again at each lookup, so a test may change or clear acting midway.
    return current != nullptr ? current->acting : nullptr;
}

std::vector<BuiltinCaller*> FakeCharacter::Characters() {
    if (registry == nullptr) return {this};
    // Copied because a vector of FakeCharacter pointers does not convert to one of base pointers.
    return std::vector<BuiltinCaller*>(registry->begin(), registry->end());
}

void FakeCharacter::Follow(BuiltinCaller* character) {
    followed.push_back(character);
    parent = character;
}

void FakeCharacter::PushEventRequest(std::wstring name, int priority, int action, std::wstring soundName,
                                     TokenList code) {
    Vorn::GameComponent::EventRequest request(std::move(name), priority, action);
    request.soundName = std::move(soundName);
    request.SetCode(std::move(code));
    requests.push_back(std::move(request));
}

void CharacterFixture::SetUp() {
    current = this;
    SetCallerLookup(FindActing);
}

void CharacterFixture::TearDown() {
    SetCallerLookup(nullptr);
    current = nullptr;
}

std::wstring CharacterFixture::Joined(const TokenList& tokens) {
    std::wstring text;
    for (const Token& token : tokens) text += (text.empty() ? L"" : L" ") + token.text;
    return text;
}

}  // namespace BuiltinsTest
