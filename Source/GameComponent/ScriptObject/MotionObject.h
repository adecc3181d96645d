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
class MotionObject : public FrameLayerObject {
public:
    // Entered in the owner's map of named objects when it starts.
    explicit MotionObject(OrderOwner& owner);
    int GetKind() const override { return MotionKind; }
    // Replaces the top-left Width x Height of the host's draw buffer.
    void Draw();

    void SetRecord(const Script::ScriptRecord* record) { SetRecordPointer(record); }
    const MotionSettings& Settings() const { return settings_; }

protected:
    MotionObject(LayerHost& host, ScriptObjectMap* registry);
    LayerImageSettings& ReadSettings(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record) override;
    const LayerImageSettings& ImageSettings() const override { return settings_; }

private:
    MotionSettings settings_;
};

}  // namespace Vorn::GameComponent
