#pragma once
#include <memory>
#include <string>

#include "Framework/Graphics/Geometry.h"

namespace Marl::Graphics {
class Image32;
class PaintDevice;
}  // namespace Marl::Graphics

namespace Vorn::GameComponent {

class OrderOwner;

// The owner's image of that name, premultiplied once (images in formats 6
// and 7 are left as they are); null when the store has none.
std::shared_ptr<Marl::Graphics::Image32> FindMotionImage(OrderOwner& owner, const std::wstring& name);

// {left, top, left + width, top + height} cut to the image; empty without one.
Marl::Graphics::Rect ClipToImage(const Marl::Graphics::Rect& source, const Marl::Graphics::Image32* image);

}  // namespace Vorn::GameComponent
