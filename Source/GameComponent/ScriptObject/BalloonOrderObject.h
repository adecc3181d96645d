#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Framework/Counter/RootCounter.h"
#include "Framework/Graphics/Geometry.h"
#include "Framework/Media/SoundChannel.h"
#include "Source/GameComponent/ScriptObject/BalloonImageLayerObject.h"
#include "Source/GameComponent/ScriptObject/BalloonMotionObject.h"
#include "Source/GameComponent/ScriptObject/BalloonOrderSettings.h"
#include "Source/GameComponent/ScriptObject/CodeRunners.h"
#include "Source/GameComponent/ScriptObject/LayoutRect.h"
#include "Source/GameComponent/ScriptObject/ScriptObject.h"
#include "Source/GameComponent/ScriptObject/TextLayerObject.h"
#include "Source/Interpreter/ParamScope.h"

namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class BalloonOrderHost;

// What a balloon is doing now: its background animation, image layers,
// text layers that type, a background sound, a code loop and a position.
// Held by its balloon and restarted with every order the balloon starts.
class BalloonOrderObject : public ScriptObject {
public:
    static constexpr int LastFrame = 2147483647;

    explicit BalloonOrderObject(BalloonOrderHost& balloon);
    ~BalloonOrderObject() override;
    int GetKind() const override { return BalloonOrderKind; }
    // The balloon's motion pass, inside its scope "bal".
    void Update() override;
    // Motion, image layers and text layers into the balloon's buffer.
    void Draw();
    // Rebuilds the order from the record set by the balloon; a script
    // error ends the program through the fatal-error box.
    void Start();

    void SetRecord(const Script::ScriptRecord* record) { record_ = record; }
    const Script::ScriptRecord* Record() const { return record_; }
    const BalloonOrderSettings& Settings() const { return settings_; }

    // Unscaled, before the base point is taken off.
    Marl::Graphics::Vector2 GetPosition() const { return position_; }
    void SetPosition(Marl::Graphics::Vector2 position) { position_ = position; }
    // (position - base) x scale and the motion's size x scale.
    LayoutRect GetRect() const;
    Marl::Graphics::Vector2 GetSize() const { return motion_.GetSize(); }
    Marl::Graphics::Vector2 GetPopupPos() const { return {settings_.popupPosX, settings_.popupPosY}; }
    // NextBalloonList's pick; "" before the first start.
    std::wstring PickNextBalloon();

    int GetFrameNum() const { return frames_.value; }
    // The motion and every image layer seek to n on their next Update.
    void SetFrameNum(int n);
    void Mute();
    void Unmute();
    // Every text layer has finished typing (true without text layers).
    bool TextLayersDone() const;
    // Typing state 3 for every text layer.
    void FinishTextLayers();

    // Points in the balloon's view pixels.
    // Arrow cursor, then the links' hover; always false.
    bool HoverAt(Marl::Graphics::Point p);
    bool PressAt(Marl::Graphics::Point p);
    bool ReleaseAt(Marl::Graphics::Point p);

    BalloonMotionObject& Motion() { return motion_; }
    const BalloonMotionObject& Motion() const { return motion_; }
    const std::vector<std::unique_ptr<BalloonImageLayerObject>>& ImageLayers() const { return imageLayers_; }
    const std::vector<std::unique_ptr<TextLayerObject>>& TextLayers() const { return textLayers_; }
    Marl::Media::SoundChannel& Sound() { return sound_; }

private:
    void Rebuild();
    // The point in unscaled content; false while the balloon has no size.
    bool ContentPoint(Marl::Graphics::Point p, Marl::Graphics::Point& content) const;

    BalloonOrderHost& balloon_;
    const Script::ScriptRecord* record_ = nullptr;
    BalloonOrderSettings settings_;
    Marl::Graphics::Vector2 position_;
    BalloonMotionObject motion_;
    std::vector<std::unique_ptr<BalloonImageLayerObject>> imageLayers_;
    std::vector<std::unique_ptr<TextLayerObject>> textLayers_;
    Marl::Counter::RootCounter frames_;
    CodeLoopObject codeLoop_;
    Interpreter::ParamScope scope_;
    Marl::Media::SoundChannel sound_;
};

}  // namespace Vorn::GameComponent
