#pragma once
#include <string>

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// The Config of an IMAGE_LAYER_REG or BALLOON_IMAGE_LAYER_REG record.
struct ImageLayerSettings {
    Interpreter::ScriptEngine* engine = nullptr;
    std::wstring funcName;
    std::wstring imageName;
    // 0 stands for the image's own size, taken when the layer starts.
    int width = 0;
    int height = 0;
    double posX = 0.0;
    double posY = 0.0;
    int flip = 0;

    // A negative width or height mirrors that way and counts by its size.
    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
};

}  // namespace Vorn::GameComponent
