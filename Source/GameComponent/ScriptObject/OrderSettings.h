#pragma once
#include <string>
#include <vector>

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// The Config of an ORDER_REG record. FuncListExit, FuncListHide,
// FuncListRegion and FlagHideFunc are accepted and never read.
struct OrderSettings {
    Interpreter::ScriptEngine* engine = nullptr;
    const Script::ScriptRecord* config = nullptr;
    std::wstring funcName;
    std::wstring funcNameMotion;
    std::wstring soundNameBgm;
    int soundLoop = 0;
    // Kept for the load-time check; nothing plays them.
    std::wstring soundNameLButton;
    std::wstring soundNameRButton;
    std::wstring cursorName;
    double posX = 0.0;
    double posY = 0.0;
    double basePosX = 0.0;
    double basePosY = 0.0;
    int flip = 0;
    bool flagDrop = false;

    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
    std::wstring ReadMotionName(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
    std::vector<std::wstring> ReadImageLayerNames() const;
    std::wstring PickBalloonCall() const;
    std::vector<std::wstring> ReadHitAreaNames() const;
    std::vector<std::wstring> ReadHitEventNames() const;
    std::vector<std::wstring> ReadConditionEventNames() const;
};

}  // namespace Vorn::GameComponent
