#pragma once
#include <memory>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Media/SoundChannel.h"
#include "Source/GameComponent/CodeRunners.h"
#include "Source/GameComponent/FrameAnimation.h"
#include "Source/GameComponent/MotionSettings.h"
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

// The animation of rectangles cut from an image that is the base of a
// character's picture. It lives as long as its order and is restarted with
// every order; its draw cache survives restarts.
class MotionObject : public ScriptObject {
public:
    explicit MotionObject(OrderOwner& owner);
    int GetKind() const override { return MotionKind; }
    void Update() override;
    // Replaces the top-left Width x Height of the owner's draw buffer.
    void Draw();
    void Start();

    void SetRecord(const Script::ScriptRecord* record) { record_ = record; }
    const Script::ScriptRecord* Record() const { return record_; }
    const MotionSettings& Settings() const { return settings_; }

    Marl::Graphics::Vector2 GetSize() const;
    Marl::Graphics::Vector2 GetSourceOrigin() const;
    Marl::Graphics::Vector2 GetStep() const;
    // Seeks on the next Update.
    void Seek(int frame) { animation_.RequestSeek(frame); }
    const FrameAnimation& Animation() const { return animation_; }

    void Mute() { sound_.Mute(); }
    void Unmute() { sound_.MainPlayer().Unmute(); }
    bool IsMuted() { return sound_.MainPlayer().IsMuted(); }

    const Marl::Graphics::Image32* CachedImage() const { return image_.get(); }
    const Marl::Graphics::Rect& CachedSource() const { return source_; }

private:
    void PlayLineSound();
    void RefreshDrawCache();

    OrderOwner& owner_;
    const Script::ScriptRecord* record_ = nullptr;
    MotionSettings settings_;
    FrameAnimation animation_;
    CodeLoopObject codeLoop_;
    Interpreter::ParamScope scope_;
    Marl::Media::SoundChannel sound_;
    std::shared_ptr<Marl::Graphics::Image32> image_;
    Marl::Graphics::Rect source_;
};

}  // namespace Vorn::GameComponent
