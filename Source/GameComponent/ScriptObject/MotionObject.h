#pragma once
#include "Source/GameComponent/ScriptObject/FrameLayerObject.h"
#include "Source/GameComponent/ScriptObject/MotionSettings.h"

namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class LayerHost;
class OrderOwner;
class ScriptObjectMap;

// The animation of rectangles cut from an image that is the base of a
// character's picture. It lives as long as its order and is restarted with
// every order; its draw cache survives restarts.
class MotionObject : public FrameLayerWith<MotionSettings> {
public:
    // Entered in the owner's map of named objects when it starts.
    explicit MotionObject(OrderOwner& owner);
    int GetKind() const override { return MotionKind; }
    // Replaces the top-left Width x Height of the host's draw buffer.
    void Draw();

    void SetRecord(const Script::ScriptRecord* record) { SetRecordPointer(record); }

protected:
    MotionObject(LayerHost& host, ScriptObjectMap* registry);
};

}  // namespace Vorn::GameComponent
