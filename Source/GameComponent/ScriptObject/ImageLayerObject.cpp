#include "Source/GameComponent/ScriptObject/ImageLayerObject.h"

#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/Painter.h"
#include "Source/Common/ApproxEqual.h"
#include "Source/GameComponent/ScriptObject/LayerHost.h"
#include "Source/GameComponent/ScriptObject/OrderOwner.h"

namespace Vorn::GameComponent {

using Common::ApproxEqual;
using Marl::Graphics::Rect;
using Marl::Graphics::Vector2;

ImageLayerObject::ImageLayerObject(OrderOwner& owner, const Script::ScriptRecord* record)
    : ImageLayerObject(owner, &owner.Objects(), record) {}

ImageLayerObject::ImageLayerObject(LayerHost& host, ScriptObjectMap* registry, const Script::ScriptRecord* record)
    : FrameLayerWith(host, registry, L"imgLayer", record) {
    if (host.IsMuted()) Sound().Mute();
    if (record != nullptr) Start();
}

void ImageLayerObject::Start() {
    angle_ = 0.0;
    centre_ = {};
    FrameLayerObject::Start();
}

void ImageLayerObject::OnSettingsRead() {
    Scope().SetNumber(L"PosX", Settings().posX);
    Scope().SetNumber(L"PosY", Settings().posY);
    position_ = {Settings().posX, Settings().posY};
}

void ImageLayerObject::OnFrame() {
    // The layer's own Flip mirrors the picture, not the direction.
    position_ = position_.Add(GetStep());
}

void ImageLayerObject::RefreshDrawCache() {
    bool moved = !ApproxEqual(position_.x, drawnAt_.x) || !ApproxEqual(position_.y, drawnAt_.y);
    if (!TakeCurrentPicture() && !moved) return;
    drawnAt_ = position_;
    Host().MarkContentStale();
}

void ImageLayerObject::Draw() {
    if (Record() == nullptr) return;
    Marl::Graphics::Painter painter(Host().GetDrawBuffer());
    if (!painter.IsValid()) return;
    Rect clipped = DrawableSource();
    if (clipped.IsEmpty()) return;
    painter.options.flip = static_cast<std::uint8_t>(Settings().flip);
    if (ApproxEqual(angle_, 0.0)) {
        painter.DrawImage(position_.ToPoint(), Image().get(), clipped);
        return;
    }
    painter.DrawImageRotated(painter.Target()->GetBounds(), position_.Add(centre_).ToPoint(), Image().get(),
                             clipped, centre_.ToPoint(), angle_, 1.0);
}

void ImageLayerObject::SetRotation(Vector2 centre, double angle) {
    centre_ = centre;
    angle_ = angle;
}

}  // namespace Vorn::GameComponent
