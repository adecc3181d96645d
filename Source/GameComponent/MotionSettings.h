#pragma once
#include <string>

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// The Config of a MOTION_REG or BALLOON_MOTION_REG record.
struct MotionSettings {
    Interpreter::ScriptEngine* engine = nullptr;
    std::wstring funcName;
    std::wstring imageName;
    // 0 stands for the image's own size, taken when the object starts.
    int width = 0;
    int height = 0;
    // Bit 0 mirrors horizontally, bit 1 vertically.
    int flip = 0;

    // A negative width or height mirrors that way and counts by its size.
    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
};

}  // namespace Vorn::GameComponent
