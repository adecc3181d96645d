#pragma once
#include <memory>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Media/SoundChannel.h"
#include "Source/GameComponent/CodeRunners.h"
#include "Source/GameComponent/FrameAnimation.h"
#include "Source/GameComponent/ImageLayerSettings.h"
#include "Source/GameComponent/ScriptObject.h"
#include "Source/Interpreter/ParamScope.h"

namespace Marl::Graphics {
class Image32;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class OrderOwner;

// An animated image drawn over the motion; it moves by its frames' steps
// and can be turned about a centre.
class ImageLayerObject : public ScriptObject {
public:
    // Started at once when the record is not null; muted when the owner is.
    ImageLayerObject(OrderOwner& owner, const Script::ScriptRecord* record);
    int GetKind() const override { return ImageLayerKind; }
    void Update() override;
    void Draw();
    void Start();

    const Script::ScriptRecord* Record() const { return record_; }
    const ImageLayerSettings& Settings() const { return settings_; }
    Marl::Graphics::Vector2 GetPosition() const { return position_; }

    Marl::Graphics::Vector2 GetSize() const;
    Marl::Graphics::Vector2 GetSourceOrigin() const;
    Marl::Graphics::Vector2 GetStep() const;
    void Seek(int frame) { animation_.RequestSeek(frame); }
    const FrameAnimation& Animation() const { return animation_; }

    // Centre relative to the layer's position; angle in degrees.
    void SetRotation(Marl::Graphics::Vector2 centre, double angle);
    Marl::Graphics::Vector2 RotationCentre() const { return centre_; }
    double Angle() const { return angle_; }

    void UpdateDrawCache();

    void Mute() { sound_.Mute(); }
    void Unmute() { sound_.MainPlayer().Unmute(); }
    bool IsMuted() { return sound_.MainPlayer().IsMuted(); }

private:
    void PlayLineSound();

    OrderOwner& owner_;
    const Script::ScriptRecord* record_ = nullptr;
    ImageLayerSettings settings_;
    FrameAnimation animation_;
    Marl::Graphics::Vector2 position_;
    CodeLoopObject codeLoop_;
    Interpreter::ParamScope scope_;
    Marl::Media::SoundChannel sound_;
    std::shared_ptr<Marl::Graphics::Image32> image_;
    Marl::Graphics::Rect source_;
    Marl::Graphics::Vector2 drawnAt_;
    Marl::Graphics::Vector2 centre_;
    double angle_ = 0.0;
};

}  // namespace Vorn::GameComponent
