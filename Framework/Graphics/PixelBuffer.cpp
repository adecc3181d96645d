/*
 * Owns one heap array of 32-bit pixels and keeps the size fields in step with it. Resize does the
 * allocating and resets the format to straight alpha; Premultiply converts in place and then
 * changes the format, which is what stops a second conversion.
 */
#include "Framework/Graphics/PixelBuffer.h"

#include <cstring>
#include <new>

namespace Marl::Graphics {

PixelBuffer::PixelBuffer(int width, int height) { Resize({width, height}); }

PixelBuffer::~PixelBuffer() { Free(); }

void PixelBuffer::Free() {
    width_ = 0;
    height_ = 0;
    delete[] pixels_;
    pixels_ = nullptr;
}

bool PixelBuffer::Resize(Point size) {
    // 64-bit arithmetic: a width and height from a file must not wrap around.
    if (size.x < 0 || size.y < 0 || std::int64_t(size.x) * size.y > MaxBytes / 4) {
        Free();
        format_ = FormatStraight32;
        return false;
    }
    std::int64_t wanted = 4 * std::int64_t(size.x) * size.y;
    std::int64_t held = std::int64_t(BytesPerPixel(format_)) * width_ * height_;
    // Only byte sizes are compared: going from 4 by 6 to 8 by 3 (96 bytes each) keeps the array,
    // with its old pixels under the new shape.
    if (held == wanted) {
        format_ = FormatStraight32;
        width_ = size.x;
        height_ = size.y;
        return pixels_ != nullptr;
    }
    Free();
    format_ = FormatStraight32;
    if (wanted == 0) {
        width_ = size.x;
        height_ = size.y;
        return true;
    }
    pixels_ = new (std::nothrow) std::uint32_t[static_cast<std::size_t>(wanted / 4)];
    // Free has already zeroed both sides, so a failed allocation leaves an empty buffer.
    if (!pixels_) return false;
    width_ = size.x;
    height_ = size.y;
    return true;
}

void PixelBuffer::Clear() {
    if (!pixels_ || width_ <= 0 || height_ <= 0) return;
    std::memset(pixels_, 0, static_cast<std::size_t>(width_) * height_ * BytesPerPixel(format_));
}

bool PixelBuffer::Premultiply() {
    if (format_ != FormatStraight32) return false;
    std::uint32_t* p = pixels_;
    std::uint32_t* end = pixels_ ? pixels_ + std::size_t(width_) * height_ : nullptr;
    for (; p != end; ++p) {
        std::uint32_t a = *p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            *p = 0;
            continue;
        }
        // Multiplying by a + 1 and shifting by 8 replaces a division by 255: at alpha 128 a
        // channel of 255 becomes 255 * 129 >> 8 = 128.
        std::uint32_t m = a + 1;
        std::uint32_t r = (((*p >> 16) & 0xFF) * m) >> 8;
        std::uint32_t g = (((*p >> 8) & 0xFF) * m) >> 8;
        std::uint32_t b = ((*p & 0xFF) * m) >> 8;
        *p = (a << 24) | (r << 16) | (g << 8) | b;
    }
    format_ = FormatPremultiplied32;
    return true;
}

}  // namespace Marl::Graphics
