#pragma once
#include "Source/GameComponent/ScriptObject/LayerImageSettings.h"

namespace Vorn::GameComponent {

// The Config of a MOTION_REG or BALLOON_MOTION_REG record.
struct MotionSettings : LayerImageSettings {
    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
};

}  // namespace Vorn::GameComponent
