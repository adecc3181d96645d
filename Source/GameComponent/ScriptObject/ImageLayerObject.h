#pragma once
#include "Framework/Graphics/Geometry.h"
#include "Source/GameComponent/ScriptObject/FrameLayerObject.h"
#include "Source/GameComponent/ScriptObject/ImageLayerSettings.h"

namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class LayerHost;
class OrderOwner;
class ScriptObjectMap;

// An animated image drawn over the motion; it moves by its frames' steps
// and can be turned about a centre.
class ImageLayerObject : public FrameLayerWith<ImageLayerSettings> {
public:
    // Started at once when the record is not null; muted when the owner is;
    // entered in the owner's map of named objects.
    ImageLayerObject(OrderOwner& owner, const Script::ScriptRecord* record);
    int GetKind() const override { return ImageLayerKind; }
    void Draw();
    void Start() override;

    Marl::Graphics::Vector2 GetPosition() const { return position_; }

    // Centre relative to the layer's position; angle in degrees.
    void SetRotation(Marl::Graphics::Vector2 centre, double angle);
    Marl::Graphics::Vector2 RotationCentre() const { return centre_; }
    double Angle() const { return angle_; }

    void UpdateDrawCache() { RefreshDrawCache(); }

protected:
    ImageLayerObject(LayerHost& host, ScriptObjectMap* registry, const Script::ScriptRecord* record);
    void OnSettingsRead() override;
    void OnFrame() override;
    void RefreshDrawCache() override;

private:
    Marl::Graphics::Vector2 position_;
    Marl::Graphics::Vector2 drawnAt_;
    Marl::Graphics::Vector2 centre_;
    double angle_ = 0.0;
};

}  // namespace Vorn::GameComponent
