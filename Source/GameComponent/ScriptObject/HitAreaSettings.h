#pragma once
#include <string>

#include "Framework/Graphics/Geometry.h"

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// The Config of a HIT_AREA_REG record.
struct HitAreaSettings {
    Interpreter::ScriptEngine* engine = nullptr;
    std::wstring funcName;
    // RECT 0, OUT_RECT 1.
    int areaType = 0;
    int width = 0;
    int height = 0;
    int posX = 0;
    int posY = 0;
    bool flagAutoFlip = false;

    // Width and Height are published into the current scope before the
    // position is read, so that it can be written in terms of them.
    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
    Marl::Graphics::Rect GetRect() const { return {posX, posY, posX + width, posY + height}; }
};

}  // namespace Vorn::GameComponent
