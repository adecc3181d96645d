#pragma once
#include <string>

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// The Config keys that motions and image layers share: FuncName, ImageName,
// Width and Height in slots 1 to 4, and Flip in a slot of its kind.
struct LayerImageSettings {
    Interpreter::ScriptEngine* engine = nullptr;
    std::wstring funcName;
    std::wstring imageName;
    // 0 stands for the image's own size, taken when the object starts.
    int width = 0;
    int height = 0;
    // Bit 0 mirrors horizontally, bit 1 vertically.
    int flip = 0;

protected:
    void ReadNameAndSize(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
    // A negative width or height mirrors that way and counts by its size.
    void ReadFlip(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int slot);
};

}  // namespace Vorn::GameComponent
