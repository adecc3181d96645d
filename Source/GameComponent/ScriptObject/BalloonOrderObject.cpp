/*
 * Runs one balloon order from its record. Start reads the settings and builds the layers, Update
 * advances them by a frame, and Draw paints the motion first, then the image layers, then the text
 * layers. The record must be set before Start; without one, these three return at once. Settings
 * and script code are evaluated with the scope "order" pushed. Pointer input is scaled back to
 * content coordinates before the text layers are asked.
 */
#include "Source/GameComponent/ScriptObject/BalloonOrderObject.h"

#include <cmath>

#include "Source/GameComponent/ScopePush.h"
#include "Source/GameComponent/ScriptObject/BalloonOrderHost.h"
#include "Source/GameComponent/ScriptObject/MotionImage.h"
#include "Source/GameComponent/ScriptObject/OrderLayers.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/ScriptRecord.h"
#include "Source/Script/SectionKind.h"

namespace Vorn::GameComponent {

using Marl::Graphics::Point;
using Marl::Graphics::Vector2;

BalloonOrderObject::BalloonOrderObject(BalloonOrderHost& balloon)
    : balloon_(balloon), motion_(balloon), codeLoop_(&balloon.Engine()), scope_(L"order") {
    settings_.engine = &balloon.Engine();
    frames_.end = LastFrame;
    frames_.step = 1;
}

BalloonOrderObject::~BalloonOrderObject() = default;

// The order matters: Rebuild fills the settings that the position and the sound are taken from,
// and CodeInit runs last so that it finds the finished layers. The code loop gets the record only
// after CodeInit, so its first run comes with a later Update.
void BalloonOrderObject::Start() {
    if (record_ == nullptr) return;
    Interpreter::ScriptEngine& engine = balloon_.Engine();
    ScopePush push(engine, scope_);
    frames_.value = frames_.begin;
    frames_.tick = 0;
    Rebuild();
    position_ = {settings_.posX, settings_.posY};
    StartBackgroundSound(balloon_, sound_, settings_.soundNameBgm, settings_.soundLoop);
    balloon_.MarkContentStale();
    RunCodeInit(engine, record_);
    codeLoop_.SetRecord(record_);
}

// Reads the settings in two steps. The motion is named and started first so that its size stands
// in the balloon's scope as Width and Height before the remaining settings are evaluated; a
// position worked out from the size would otherwise see the old motion's values.
void BalloonOrderObject::Rebuild() {
    Interpreter::ScriptEngine& engine = balloon_.Engine();
    const Script::RecordRegistry& registry = *engine.Registry();

    settings_.ReadMotionName(engine, *record_);
    motion_.SetRecord(&registry.FindByName(settings_.motionName));
    motion_.Start();
    Vector2 size = motion_.GetSize();
    balloon_.BalloonScope().SetNumber(L"Width", size.x);
    balloon_.BalloonScope().SetNumber(L"Height", size.y);

    settings_.Read(engine, *record_);
    PublishName(scope_, nullptr, settings_.funcName);

    imageLayers_.clear();
    for (const std::wstring& name : settings_.imageLayerNames) {
        imageLayers_.push_back(std::make_unique<BalloonImageLayerObject>(balloon_, &registry.FindByName(name)));
    }
    textLayers_.clear();
    // The record itself serves as the first text layer when it has a text section. Draw and the
    // pointer methods walk this list from the front, so it is painted before the named layers and
    // asked before them.
    if (record_->GetSection(Script::TextSection).kind == Script::TextSection) {
        textLayers_.push_back(std::make_unique<TextLayerObject>(&balloon_, &engine, record_));
    }
    for (const std::wstring& name : settings_.textLayerNames) {
        textLayers_.push_back(std::make_unique<TextLayerObject>(&balloon_, &engine, &registry.FindByName(name)));
    }
}

// CodeLoop runs ahead of the motion and the layers, so what it changes counts in the same frame.
// The wrap to frame 0 comes before all of that and goes through SetFrameNum, which makes the
// motion and image layers seek too. The step is taken after the motion's update, and the counter
// moves last.
void BalloonOrderObject::Update() {
    if (record_ == nullptr) return;
    ScopePush push(balloon_.Engine(), scope_);
    if (frames_.AtEnd()) SetFrameNum(0);
    codeLoop_.RunCodeLoop();
    motion_.Update();
    for (const auto& layer : imageLayers_) layer->Update();
    for (const auto& layer : textLayers_) layer->Update();
    // Unlike a character's, a balloon's Flip mirrors only its picture.
    position_ = position_.Add(motion_.GetStep());
    frames_.StepToEnd();
}

void BalloonOrderObject::Draw() {
    if (record_ == nullptr) return;
    motion_.Draw();
    for (const auto& layer : imageLayers_) layer->Draw();
    for (const auto& layer : textLayers_) layer->Draw();
}

// Uses the plain scale, not the one a transition shrinks. With position 110, base 10 and scale 2,
// x is (110 - 10) x 2 = 200.
LayoutRect BalloonOrderObject::GetRect() const {
    double scale = balloon_.GetScale();
    Vector2 size = motion_.GetSize();
    return {(position_.x - settings_.basePosX) * scale, (position_.y - settings_.basePosY) * scale, size.x * scale,
            size.y * scale};
}

std::wstring BalloonOrderObject::PickNextBalloon() {
    return BalloonOrderSettings::PickNextBalloonName(balloon_.Engine(), record_);
}

void BalloonOrderObject::SetFrameNum(int n) {
    frames_.value = n;
    SeekLayers(motion_, imageLayers_, n);
}

void BalloonOrderObject::Mute() { MuteLayers(sound_, motion_, imageLayers_); }

void BalloonOrderObject::Unmute() { UnmuteLayers(sound_, motion_, imageLayers_); }

bool BalloonOrderObject::TextLayersDone() const {
    for (const auto& layer : textLayers_) {
        if (layer->TypingState() != TextLayerObject::TypingDone) return false;
    }
    return true;
}

void BalloonOrderObject::FinishTextLayers() {
    for (const auto& layer : textLayers_) layer->SetTypingState(TextLayerObject::TypingDone);
}

// Divides by the effective scale, so hits follow the size shown during a transition. Fractions are
// cut toward zero: at scale 2, 15 becomes 7 and -3 becomes -1. The negated test also turns away a
// scale that is not a number, and content is then left untouched.
bool BalloonOrderObject::ContentPoint(Point p, Point& content) const {
    double scale = balloon_.EffectiveScale();
    if (!(scale > 0.0)) return false;
    content = {static_cast<int>(std::trunc(p.x / scale)), static_cast<int>(std::trunc(p.y / scale))};
    return true;
}

bool BalloonOrderObject::HoverAt(Point p) {
    // Set before the layers are asked, so a link cursor shown by one of them is not overwritten,
    // and the arrow returns once the pointer has left the link.
    balloon_.SetViewCursor(Marl::Gui::ArrowCursor());
    Point content;
    if (!ContentPoint(p, content)) return false;
    for (const auto& layer : textLayers_) {
        if (layer->HoverAt(content)) break;
    }
    return false;
}

bool BalloonOrderObject::PressAt(Point p) {
    Point content;
    if (!ContentPoint(p, content)) return false;
    for (const auto& layer : textLayers_) {
        if (layer->PressAt(content)) return true;
    }
    return false;
}

// Unlike hover and press, a release is passed on even when the balloon has no size, with 0, 0 as
// its point, so the text layers still learn that the button went up.
bool BalloonOrderObject::ReleaseAt(Point p) {
    Point content;
    if (!ContentPoint(p, content)) content = {0, 0};
    for (const auto& layer : textLayers_) {
        if (layer->ReleaseAt(content)) return true;
    }
    return false;
}

}  // namespace Vorn::GameComponent
