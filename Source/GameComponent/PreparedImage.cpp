/*
 * Fetches an image and converts its own pixel buffer, not a copy, to premultiplied alpha.
 */
#include "Source/GameComponent/PreparedImage.h"

namespace Vorn::GameComponent {

Marl::Graphics::Image32* PreparedImage(Marl::IO::AssetStore& assets, const std::wstring& name) {
    Marl::Graphics::Image32* image = assets.GetImage(name);
    if (image == nullptr) return nullptr;
    Marl::Graphics::PixelBuffer* buffer = image->Buffer();
    // An image without a buffer is still returned.
    if (buffer != nullptr && buffer->Format() != 6 && buffer->Format() != 7) buffer->Premultiply();
    return image;
}

}  // namespace Vorn::GameComponent
