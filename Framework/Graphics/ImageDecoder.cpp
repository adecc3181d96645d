/*
 * Picks the TGA or PNG decoder by comparing the extension with entries 0 and 1 of the
 * ImageExtension table. The match is exact, so ".PNG" gives null, and so does ".bmp", which is in
 * the table but has no branch here.
 */
#include "Framework/Graphics/ImageDecoder.h"

#include "Framework/Graphics/ImageExtension.h"
#include "Framework/Graphics/PngDecoder.h"
#include "Framework/Graphics/TgaDecoder.h"

namespace Marl::Graphics {

std::unique_ptr<PixelBuffer> DecodeImageFile(std::FILE* file, const std::wstring& extension) {
    if (file == nullptr) return nullptr;
    if (extension == ImageExtension(0)) return TgaDecoder::DecodeFile(file);
    if (extension == ImageExtension(1)) return DecodePngFile(file);
    return nullptr;
}

std::unique_ptr<PixelBuffer> DecodeImageMemory(const void* bytes, std::size_t length,
                                               const std::wstring& extension) {
    if (bytes == nullptr || length == 0) return nullptr;
    if (extension == ImageExtension(0)) return TgaDecoder::DecodeMemory(bytes, length);
    if (extension == ImageExtension(1)) return DecodePngMemory(bytes, length);
    return nullptr;
}

}  // namespace Marl::Graphics
