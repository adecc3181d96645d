#pragma once
#include <cstdint>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Graphics/PixelFormat.h"

namespace Marl::Graphics {

// A raw block of width x height 32-bit pixels, rows top to bottom.
class PixelBuffer {
public:
    // The largest pixel array a buffer accepts; sizes read from files can be absurd.
    static constexpr std::int64_t MaxBytes = std::int64_t(1) << 30;

    PixelBuffer() = default;
    PixelBuffer(int width, int height);
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    // Keeps the array when the byte size is unchanged; the format becomes 5.
    // A negative or absurd size leaves the buffer empty and answers false.
    bool Resize(Point size);
    bool IsNull() const { return !pixels_ || width_ <= 0 || height_ <= 0; }
    void Clear();
    // Straight to premultiplied alpha, once: false unless the format is 5.
    bool Premultiply();

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Format() const { return format_; }
    std::uint32_t* Pixels() { return pixels_; }
    const std::uint32_t* Pixels() const { return pixels_; }

private:
    void Free();

    int width_ = 0;
    int height_ = 0;
    int format_ = 0;
    std::uint32_t* pixels_ = nullptr;
};

}  // namespace Marl::Graphics
