/*
 * Runs one image layer: Start reads the settings and sets the starting position, Update advances
 * the animation and moves the layer, and Draw paints it into the owner's buffer. Draw takes the
 * image and source rectangle stored by UpdateDrawCache, so a new frame shows only after that has
 * run, while position and angle are read as they stand. Without a record, all three do nothing
 * that shows.
 */
#include "Source/GameComponent/ImageLayerObject.h"

#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/Painter.h"
#include "Source/Common/ApproxEqual.h"
#include "Source/GameComponent/MotionImage.h"
#include "Source/GameComponent/OrderOwner.h"
#include "Source/GameComponent/OrderScope.h"
#include "Source/GameComponent/ScriptObjectMap.h"
#include "Source/Script/ScriptRecord.h"
#include "Source/Script/SectionKind.h"

namespace Vorn::GameComponent {

using Common::ApproxEqual;
using Marl::Graphics::Rect;
using Marl::Graphics::Vector2;

ImageLayerObject::ImageLayerObject(OrderOwner& owner, const Script::ScriptRecord* record)
    : owner_(owner), record_(record), animation_(&owner.Engine()), codeLoop_(&owner.Engine()),
      scope_(L"imgLayer") {
    if (owner.IsMuted()) sound_.Mute();
    if (record_ != nullptr) Start();
}

void ImageLayerObject::Start() {
    angle_ = 0.0;
    centre_ = {};
    if (record_ == nullptr) return;
    Interpreter::ScriptEngine& engine = owner_.Engine();
    // Pushed before Read, which evaluates the record's slots and defines the flip constants in
    // whatever scope is current.
    OrderScopePush push(engine, scope_);
    settings_.Read(engine, *record_);
    scope_.SetString(L"FuncName", settings_.funcName);
    owner_.Objects().Register(settings_.funcName, *this);

    // Comes before Width and Height are published, so scripts see the image's own size and not the
    // 0 that stands for it.
    TakeSizeFromImage(owner_, settings_.imageName, settings_.width, settings_.height);
    scope_.SetNumber(L"Width", settings_.width);
    scope_.SetNumber(L"Height", settings_.height);
    scope_.SetNumber(L"PosX", settings_.posX);
    scope_.SetNumber(L"PosY", settings_.posY);

    animation_.Start(record_->GetSection(Script::ParamSection));
    position_ = {settings_.posX, settings_.posY};
    // Start can be called again on a running layer; the earlier line's sound is stopped before the
    // first line's sound plays.
    sound_.MainPlayer().Stop();
    PlayLineSound();

    RunCodeInit(engine, record_);
    codeLoop_.SetRecord(record_);
}

void ImageLayerObject::PlayLineSound() {
    PlayFrameSound(owner_, sound_, animation_.Current());
}

void ImageLayerObject::Update() {
    if (record_ == nullptr) return;
    {
        OrderScopePush push(owner_.Engine(), scope_);
        codeLoop_.RunCodeLoop();
        // The sound plays only when Advance reports true, but the step below is added on every
        // Update: a stepX of 2 held for three updates moves the layer 6 pixels.
        if (animation_.Advance(record_->GetSection(Script::ParamSection))) PlayLineSound();
        // The layer's own Flip mirrors the picture, not the direction.
        position_ = position_.Add(GetStep());
        animation_.StepCounter();
    }
    UpdateDrawCache();
}

void ImageLayerObject::UpdateDrawCache() {
    const FrameParams& frame = animation_.Current();
    std::shared_ptr<Marl::Graphics::Image32> image = FrameImage(owner_, frame, settings_.imageName);
    Rect source = FrameSource(frame, settings_.width, settings_.height);
    // Images are compared by pointer, not by content. drawnAt_ changes only when a redraw is
    // requested, so moves too small to count add up against it until they do.
    if (image == image_ && source == source_ && ApproxEqual(position_.x, drawnAt_.x) &&
        ApproxEqual(position_.y, drawnAt_.y)) {
        return;
    }
    image_ = std::move(image);
    source_ = source;
    drawnAt_ = position_;
    owner_.MarkContentStale();
}

void ImageLayerObject::Draw() {
    if (record_ == nullptr) return;
    Marl::Graphics::PaintDevice* buffer = owner_.GetDrawBuffer();
    Marl::Graphics::Painter painter(buffer);
    if (!painter.IsValid()) return;
    Rect clipped = ClipToImage(source_, image_.get());
    if (clipped.IsEmpty()) return;
    painter.options.flip = static_cast<std::uint8_t>(settings_.flip);
    // A near-zero angle takes the unrotated path, where the centre plays no part.
    if (ApproxEqual(angle_, 0.0)) {
        painter.DrawImage(position_.ToPoint(), image_.get(), clipped);
        return;
    }
    // The pivot is given twice, in the buffer and within the picture: position (100, 50) with
    // centre (20, 10) turns the layer about buffer point (120, 60).
    painter.DrawImageRotated(painter.Target()->GetBounds(), position_.Add(centre_).ToPoint(), image_.get(), clipped,
                             centre_.ToPoint(), angle_, 1.0);
}

void ImageLayerObject::SetRotation(Vector2 centre, double angle) {
    centre_ = centre;
    angle_ = angle;
}

Vector2 ImageLayerObject::GetSize() const { return {double(settings_.width), double(settings_.height)}; }

Vector2 ImageLayerObject::GetSourceOrigin() const {
    return {double(animation_.Current().sourceLeft), double(animation_.Current().sourceTop)};
}

Vector2 ImageLayerObject::GetStep() const { return {animation_.Current().stepX, animation_.Current().stepY}; }

}  // namespace Vorn::GameComponent
