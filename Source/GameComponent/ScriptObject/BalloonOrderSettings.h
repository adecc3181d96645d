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

// The Config of a BALLOON_ORDER_REG record that the balloon order reads
// when it starts; the text area keys are read by the balloon itself.
struct BalloonOrderSettings {
    Interpreter::ScriptEngine* engine = nullptr;
    std::wstring funcName;
    std::wstring balloonName;
    // NORMAL 0, WAIT 1, FORCE 2.
    int callType = 0;
    std::wstring motionName;
    std::vector<std::wstring> imageLayerNames;
    std::vector<std::wstring> textLayerNames;
    std::wstring soundNameBgm;
    int soundLoop = 0;
    double posX = 0.0;
    double posY = 0.0;
    double basePosX = 0.0;
    double basePosY = 0.0;
    int flip = 0;
    double popupPosX = 0.0;
    double popupPosY = 0.0;
    bool flagFollowChara = false;

    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
    // FuncNameMotion, read on its own.
    void ReadMotionName(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
    // The weighted pick of NextBalloonList; "" without a record.
    static std::wstring PickNextBalloonName(Interpreter::ScriptEngine& engine, const Script::ScriptRecord* record);
};

}  // namespace Vorn::GameComponent
