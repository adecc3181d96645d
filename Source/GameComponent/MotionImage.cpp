#include "Source/GameComponent/MotionImage.h"

#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/PixelFormat.h"
#include "Source/GameComponent/OrderOwner.h"

namespace Vorn::GameComponent {

std::shared_ptr<Marl::Graphics::Image32> FindMotionImage(OrderOwner& owner, const std::wstring& name) {
    std::shared_ptr<Marl::Graphics::Image32> image = owner.FindImage(name);
    if (image && image->Format() == Marl::Graphics::FormatStraight32 && image->Buffer() != nullptr) {
        image->Buffer()->Premultiply();
    }
    return image;
}

Marl::Graphics::Rect ClipToImage(const Marl::Graphics::Rect& source, const Marl::Graphics::Image32* image) {
    if (image == nullptr || image->IsNull()) return {};
    // With an image 100 wide, a source from 80 to 130 comes back as 80 to 100.
    return source.Intersect(image->GetBounds());
}

}  // namespace Vorn::GameComponent
