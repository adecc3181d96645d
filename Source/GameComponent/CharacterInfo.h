#pragma once
#include <functional>
#include <string>

#include "Source/GameComponent/AboutValues.h"

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// The INITIAL_REG Config values of a character.
class CharacterInfo : public AboutValues {
public:
    // Tells whether another registered character already has the ObjectID.
    using ObjectIdInUse = std::function<bool(const std::wstring&)>;

    // Reads the keys in key order. An empty ObjectID becomes "#OBJ_ID#" and
    // the character's object id; one that another character has throws
    // "ObjectID : '...' は既に使用されています。" before any later key is read.
    void ReadConfig(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& initialRecord, int objectId,
                    const ObjectIdInUse& inUse);

    // Weighted picks over FuncListStart and FuncListExit; "" when they name
    // no record, or before ReadConfig.
    std::wstring PickStartFuncName() const;
    std::wstring PickExitFuncName() const;

    static std::wstring ObjectIdTakenMessage(const std::wstring& objectId);

    std::wstring funcName;
    std::wstring groupId;
    std::wstring objectId;
    std::wstring soundNameLButton;
    std::wstring soundNameRButton;
    std::wstring cursorNameNormal;
    std::wstring cursorNameDisabled;
    double posX = 0.0;
    double posY = 0.0;
    bool debugMode = false;

private:
    std::wstring Pick(int slot) const;

    Interpreter::ScriptEngine* engine_ = nullptr;
    const Script::ScriptRecord* record_ = nullptr;
};

}  // namespace Vorn::GameComponent
