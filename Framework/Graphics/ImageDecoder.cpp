#include "Framework/Graphics/ImageDecoder.h"

namespace Marl::Graphics {

// No decoder is wired in yet: every input is refused.
std::unique_ptr<PixelBuffer> DecodeImageFile(std::FILE*, const std::wstring&) { return nullptr; }

std::unique_ptr<PixelBuffer> DecodeImageMemory(const void*, std::size_t, const std::wstring&) {
    return nullptr;
}

}  // namespace Marl::Graphics
