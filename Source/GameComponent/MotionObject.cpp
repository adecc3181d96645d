#include "Source/GameComponent/MotionObject.h"

#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/Painter.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "Source/GameComponent/MotionImage.h"
#include "Source/GameComponent/OrderOwner.h"
#include "Source/GameComponent/OrderScope.h"
#include "Source/GameComponent/ScriptObjectMap.h"
#include "Source/Script/ScriptRecord.h"
#include "Source/Script/SectionKind.h"

namespace Vorn::GameComponent {

using Marl::Graphics::Rect;
using Marl::Graphics::Vector2;

MotionObject::MotionObject(OrderOwner& owner)
    : owner_(owner), animation_(&owner.Engine()), codeLoop_(&owner.Engine()), scope_(L"motion") {}

void MotionObject::Start() {
    if (record_ == nullptr) return;
    Interpreter::ScriptEngine& engine = owner_.Engine();
    OrderScopePush push(engine, scope_);
    settings_.Read(engine, *record_);
    scope_.SetString(L"FuncName", settings_.funcName);
    owner_.Objects().Register(settings_.funcName, *this);

    TakeSizeFromImage(owner_, settings_.imageName, settings_.width, settings_.height);
    scope_.SetNumber(L"Width", settings_.width);
    scope_.SetNumber(L"Height", settings_.height);

    animation_.Start(record_->GetSection(Script::ParamSection));
    sound_.MainPlayer().Stop();
    PlayLineSound();

    RunCodeInit(engine, record_);
    codeLoop_.SetRecord(record_);
}

void MotionObject::PlayLineSound() {
    PlayFrameSound(owner_, sound_, animation_.Current());
}

void MotionObject::Update() {
    if (record_ == nullptr) return;
    {
        OrderScopePush push(owner_.Engine(), scope_);
        codeLoop_.RunCodeLoop();
        if (animation_.Advance(record_->GetSection(Script::ParamSection))) PlayLineSound();
        animation_.StepCounter();
    }
    RefreshDrawCache();
}

void MotionObject::RefreshDrawCache() {
    const FrameParams& frame = animation_.Current();
    std::shared_ptr<Marl::Graphics::Image32> image = FrameImage(owner_, frame, settings_.imageName);
    Rect source = FrameSource(frame, settings_.width, settings_.height);
    if (image == image_ && source == source_) return;
    image_ = std::move(image);
    source_ = source;
    owner_.MarkContentStale();
}

void MotionObject::Draw() {
    if (record_ == nullptr) return;
    Marl::Graphics::PaintDevice* buffer = owner_.GetDrawBuffer();
    Marl::Graphics::Painter painter(buffer);
    if (!painter.IsValid()) return;
    Rect clipped = ClipToImage(source_, image_.get());
    // A picture cut short by the image's edge covers less than Width x
    // Height; what it leaves must not show the previous frame's pixels.
    if (clipped.GetSize() != source_.GetSize()) {
        Marl::Graphics::FillRect(painter.Target(), {0, 0, settings_.width, settings_.height}, 0);
    }
    if (clipped.IsEmpty()) return;
    painter.options.flip = static_cast<std::uint8_t>(settings_.flip);
    painter.options.blendMode = Marl::Graphics::BlendMode::Replace;
    painter.DrawImage({0, 0}, image_.get(), clipped);
}

Vector2 MotionObject::GetSize() const { return {double(settings_.width), double(settings_.height)}; }

Vector2 MotionObject::GetSourceOrigin() const {
    return {double(animation_.Current().sourceLeft), double(animation_.Current().sourceTop)};
}

Vector2 MotionObject::GetStep() const { return {animation_.Current().stepX, animation_.Current().stepY}; }

}  // namespace Vorn::GameComponent
