#pragma once
#include <string>

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// The Config of a text layer: from a TEXT_LAYER_REG record, or from the
// text area keys of a BALLOON_ORDER_REG record.
struct TextLayerSettings {
    Interpreter::ScriptEngine* interpreter = nullptr;
    std::wstring funcName;
    std::wstring funcNameTextStyle;
    int width = 0;
    int height = 0;
    int posX = 0;
    int posY = 0;

    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
};

}  // namespace Vorn::GameComponent
