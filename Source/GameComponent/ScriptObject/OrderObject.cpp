#include "Source/GameComponent/ScriptObject/OrderObject.h"

#include "Source/GameComponent/CharacterInfo.h"
#include "Source/GameComponent/ScopePush.h"
#include "Source/GameComponent/ScriptObject/ConditionEventObject.h"
#include "Source/GameComponent/ScriptObject/HitAreaObject.h"
#include "Source/GameComponent/ScriptObject/HitEventObject.h"
#include "Source/GameComponent/ScriptObject/ImageLayerObject.h"
#include "Source/GameComponent/ScriptObject/MotionImage.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "Source/GameComponent/ScriptObject/OrderLayers.h"
#include "Source/GameComponent/ScriptObject/OrderOwner.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/RecordRegistry.h"

namespace Vorn::GameComponent {

using Marl::Graphics::Point;
using Marl::Graphics::Vector2;

OrderObject::OrderObject(OrderOwner& owner)
    : owner_(owner), motion_(owner), codeLoop_(&owner.Engine()), scope_(L"order") {
    frames_.end = LastFrame;
    frames_.step = 1;
}

OrderObject::~OrderObject() = default;

void OrderObject::Start() {
    if (record_ == nullptr) return;
    Interpreter::ScriptEngine& engine = owner_.Engine();
    ScopePush push(engine, scope_);
    frames_.value = frames_.begin;
    Rebuild();
    owner_.MarkContentStale();
    RunCodeInit(engine, record_);
    codeLoop_.SetRecord(record_);
}

void OrderObject::Rebuild() {
    Interpreter::ScriptEngine& engine = owner_.Engine();
    const Script::RecordRegistry& registry = *engine.Registry();

    motion_.SetRecord(&registry.FindByName(settings_.ReadMotionName(engine, *record_)));
    motion_.Start();
    Vector2 size = motion_.GetSize();
    owner_.ObjScope().SetNumber(L"Width", size.x);
    owner_.ObjScope().SetNumber(L"Height", size.y);

    settings_.Read(engine, *record_);
    PublishName(scope_, &owner_.Objects(), settings_.funcName);

    layers_.clear();
    for (const std::wstring& name : settings_.ReadImageLayerNames()) {
        layers_.push_back(std::make_unique<ImageLayerObject>(owner_, &registry.FindByName(name)));
    }
    owner_.QueueBalloonCall(settings_.PickBalloonCall());
    position_ = {settings_.posX, settings_.posY};

    hitEvents_.clear();
    for (const std::wstring& name : settings_.ReadHitEventNames()) {
        hitEvents_.push_back(std::make_unique<HitEventObject>(owner_, &registry.FindByName(name)));
    }
    hitAreas_.clear();
    for (const std::wstring& name : settings_.ReadHitAreaNames()) {
        auto area = std::make_unique<HitAreaObject>(owner_, &registry.FindByName(name));
        hitAreas_.emplace(name, std::move(area));
    }
    conditions_.clear();
    for (const std::wstring& name : settings_.ReadConditionEventNames()) {
        conditions_.push_back(std::make_unique<ConditionEventObject>(owner_, &registry.FindByName(name)));
    }

    StartBackgroundSound(owner_, sound_, settings_.soundNameBgm, settings_.soundLoop);
    if (settings_.flagDrop) owner_.EndDrag();
}

void OrderObject::Update() {
    if (record_ == nullptr) return;
    ScopePush push(owner_.Engine(), scope_);
    if (frames_.AtEnd()) SetFrameNum(0);
    codeLoop_.RunCodeLoop();
    motion_.Update();
    for (const auto& layer : layers_) layer->Update();
    Vector2 step = motion_.GetStep();
    position_.x += (settings_.flip & FlipHorizontal) ? -step.x : step.x;
    position_.y += (settings_.flip & FlipVertical) ? -step.y : step.y;
    for (const auto& event : hitEvents_) event->Update();
    for (const auto& event : conditions_) event->Update();
    frames_.StepToEnd();
}

void OrderObject::CheckEvents() {
    ScopePush push(owner_.Engine(), scope_);
    for (const auto& event : hitEvents_) {
        if (event->IsEnabled()) event->CheckAutomatic();
    }
    for (const auto& event : conditions_) event->Check();
}

void OrderObject::Draw() {
    if (record_ == nullptr) return;
    motion_.Draw();
    for (const auto& layer : layers_) layer->Draw();
    if (!owner_.Info().debugMode) return;
    for (const auto& event : hitEvents_) {
        if (event->IsEnabled()) event->DrawAreas();
    }
    for (const auto& [name, area] : hitAreas_) area->Draw();
}

ObjectRect OrderObject::GetDrawRect() const {
    double scale = owner_.Node().GetScale();
    Vector2 size = motion_.GetSize();
    return {(position_.x - settings_.basePosX) * scale, (position_.y - settings_.basePosY) * scale, size.x * scale,
            size.y * scale};
}

void OrderObject::SetFrameNum(int n) {
    frames_.value = n;
    SeekLayers(motion_, layers_, n);
}

void OrderObject::Mute() { MuteLayers(sound_, motion_, layers_); }

void OrderObject::Unmute() { UnmuteLayers(sound_, motion_, layers_); }

bool OrderObject::FireButton(int hitType, Point p, bool testArea) {
    Vector2 at{double(p.x), double(p.y)};
    for (const auto& event : hitEvents_) {
        if (event->Type() != hitType || !event->IsEnabled()) continue;
        if (testArea && !event->ContainsPoint(at)) continue;
        event->Fire(nullptr, {at.x, at.y, 0.0, 0.0});
        return true;
    }
    return false;
}

bool OrderObject::OnLeftDown(Point p) { return FireButton(LeftButtonDown, p, true); }
bool OrderObject::OnRightDown(Point p) { return FireButton(RightButtonDown, p, true); }
bool OrderObject::OnLeftUp(Point p) { return FireButton(LeftButtonUp, p, false); }
bool OrderObject::OnRightUp(Point p) { return FireButton(RightButtonUp, p, false); }

bool OrderObject::OnCursor(Point p) {
    Vector2 at{double(p.x), double(p.y)};
    Marl::Gui::CursorHandle cursor = nullptr;
    for (const auto& event : hitEvents_) {
        int type = event->Type();
        if (type != StrokeCursor && type != LeftButtonDown && type != RightButtonDown) continue;
        if (!event->IsEnabled() || !event->ContainsPoint(at)) continue;
        const std::wstring& name = event->Settings().enteredCursorName;
        if (cursor == nullptr && !name.empty()) cursor = owner_.FindCursor(name);
        event->CountStrokeMove(at);
    }
    if (cursor == nullptr) {
        const std::wstring& name =
            !settings_.cursorName.empty() ? settings_.cursorName : owner_.Info().cursorNameNormal;
        if (!name.empty()) cursor = owner_.FindCursor(name);
        if (cursor == nullptr) cursor = Marl::Gui::ArrowCursor();
    }
    owner_.SetCurrentCursor(cursor);
    return false;
}

bool OrderObject::OnMenuCommand(int commandId) {
    Interpreter::ScriptEngine& engine = owner_.Engine();
    return owner_.RunMenuCommand(commandId, [&engine](const Interpreter::TokenList& code) {
        if (!code.empty()) engine.EvaluateSetting(code, false);
    });
}

HitAreaObject* OrderObject::FindHitArea(const std::wstring& name) const {
    auto found = hitAreas_.find(name);
    return found == hitAreas_.end() ? nullptr : found->second.get();
}

}  // namespace Vorn::GameComponent
