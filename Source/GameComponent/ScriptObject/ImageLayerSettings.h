#pragma once
#include "Source/GameComponent/ScriptObject/LayerImageSettings.h"

namespace Vorn::GameComponent {

// The Config of an IMAGE_LAYER_REG or BALLOON_IMAGE_LAYER_REG record.
struct ImageLayerSettings : LayerImageSettings {
    double posX = 0.0;
    double posY = 0.0;

    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
};

}  // namespace Vorn::GameComponent
