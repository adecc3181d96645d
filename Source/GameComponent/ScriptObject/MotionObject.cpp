#include "Source/GameComponent/ScriptObject/MotionObject.h"

#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/Painter.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "Source/GameComponent/ScriptObject/LayerHost.h"
#include "Source/GameComponent/ScriptObject/OrderOwner.h"

namespace Vorn::GameComponent {

using Marl::Graphics::Rect;

MotionObject::MotionObject(OrderOwner& owner) : MotionObject(owner, &owner.Objects()) {}

MotionObject::MotionObject(LayerHost& host, ScriptObjectMap* registry)
    : FrameLayerWith(host, registry, L"motion", nullptr) {}

void MotionObject::Draw() {
    if (Record() == nullptr) return;
    Marl::Graphics::Painter painter(Host().GetDrawBuffer());
    if (!painter.IsValid()) return;
    Rect clipped = DrawableSource();
    // A picture cut short by the image's edge covers less than Width x
    // Height; what it leaves must not show the previous frame's pixels.
    if (clipped.GetSize() != CachedSource().GetSize()) {
        Marl::Graphics::FillRect(painter.Target(), {0, 0, Settings().width, Settings().height}, 0);
    }
    if (clipped.IsEmpty()) return;
    painter.options.flip = static_cast<std::uint8_t>(Settings().flip);
    painter.options.blendMode = Marl::Graphics::BlendMode::Replace;
    painter.DrawImage({0, 0}, Image().get(), clipped);
}

}  // namespace Vorn::GameComponent
