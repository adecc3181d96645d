#pragma once
#include "Source/GameComponent/ScriptObject/ImageLayerObject.h"

namespace Vorn::GameComponent {

class LayerHost;

// An image layer of a balloon order: drawn into the balloon's buffer, never
// turned, and entered in no map of named objects.
class BalloonImageLayerObject : public ImageLayerObject {
public:
    // Started at once when the record is not null; muted when the balloon's
    // character is.
    BalloonImageLayerObject(LayerHost& balloon, const Script::ScriptRecord* record)
        : ImageLayerObject(balloon, nullptr, record) {}
    int GetKind() const override { return BalloonImageLayerKind; }
};

}  // namespace Vorn::GameComponent
