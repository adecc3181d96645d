#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Counter/RootCounter.h"
#include "Framework/Graphics/Geometry.h"
#include "Framework/Media/SoundChannel.h"
#include "Source/GameComponent/GameObject.h"
#include "Source/GameComponent/ScriptObject/CodeRunners.h"
#include "Source/GameComponent/ScriptObject/MotionObject.h"
#include "Source/GameComponent/ScriptObject/OrderSettings.h"
#include "Source/GameComponent/ScriptObject/ScriptObject.h"
#include "Source/Interpreter/ParamScope.h"

namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class ConditionEventObject;
class HitAreaObject;
class HitEventObject;
class ImageLayerObject;
class OrderOwner;

// What a character is doing now: its motion with the image layers over
// it, the hit areas and events that react to the mouse and to other
// characters, the timed condition events, a background sound, cursors and
// a position. Built with the character and restarted with every order.
class OrderObject : public ScriptObject {
public:
    static constexpr int LastFrame = 2147483647;

    explicit OrderObject(OrderOwner& owner);
    ~OrderObject() override;
    int GetKind() const override { return OrderKind; }
    // The motion pass.
    void Update() override;
    // The events pass.
    void CheckEvents();
    // The draw pass, into the owner's draw buffer.
    void Draw();
    // Rebuilds the order from the record set by the character; a script
    // error ends the program through the fatal-error box.
    void Start();

    void SetRecord(const Script::ScriptRecord* record) { record_ = record; }
    const Script::ScriptRecord* Record() const { return record_; }
    const OrderSettings& Settings() const { return settings_; }

    // Where the base point stands, before the character's scale.
    Marl::Graphics::Vector2 GetPosition() const { return position_; }
    void SetPosition(Marl::Graphics::Vector2 position) { position_ = position; }
    // (position - base) x scale, and the motion's size x scale.
    ObjectRect GetDrawRect() const;
    Marl::Graphics::Vector2 GetBasePosition() const { return {settings_.basePosX, settings_.basePosY}; }
    Marl::Graphics::Vector2 GetMotionSize() const { return motion_.GetSize(); }

    int GetFrameNum() const { return frames_.value; }
    // The motion and every layer seek to n on their next Update.
    void SetFrameNum(int n);
    void Mute();
    void Unmute();

    // p in the character's window pixels. True when an event fired.
    bool OnLeftDown(Marl::Graphics::Point p);
    bool OnRightDown(Marl::Graphics::Point p);
    bool OnLeftUp(Marl::Graphics::Point p);
    bool OnRightUp(Marl::Graphics::Point p);
    // Chooses the character's cursor and counts stroke moves; always false.
    bool OnCursor(Marl::Graphics::Point p);
    // False when the id is no command of the character's menus.
    bool OnMenuCommand(int commandId);

    MotionObject& Motion() { return motion_; }
    const MotionObject& Motion() const { return motion_; }
    const std::vector<std::unique_ptr<ImageLayerObject>>& ImageLayers() const { return layers_; }
    const std::vector<std::unique_ptr<HitEventObject>>& HitEvents() const { return hitEvents_; }
    const std::map<std::wstring, std::unique_ptr<HitAreaObject>>& HitAreas() const { return hitAreas_; }
    const std::vector<std::unique_ptr<ConditionEventObject>>& ConditionEvents() const { return conditions_; }
    // Exact name; null when the order has no such area.
    HitAreaObject* FindHitArea(const std::wstring& name) const;
    Marl::Media::SoundChannel& Sound() { return sound_; }

private:
    void Rebuild();
    bool FireButton(int hitType, Marl::Graphics::Point p, bool testArea);

    OrderOwner& owner_;
    const Script::ScriptRecord* record_ = nullptr;
    OrderSettings settings_;
    Marl::Graphics::Vector2 position_;
    MotionObject motion_;
    std::vector<std::unique_ptr<ImageLayerObject>> layers_;
    Marl::Counter::RootCounter frames_;
    std::vector<std::unique_ptr<HitEventObject>> hitEvents_;
    std::map<std::wstring, std::unique_ptr<HitAreaObject>> hitAreas_;
    std::vector<std::unique_ptr<ConditionEventObject>> conditions_;
    CodeLoopObject codeLoop_;
    Interpreter::ParamScope scope_;
    Marl::Media::SoundChannel sound_;
};

}  // namespace Vorn::GameComponent
