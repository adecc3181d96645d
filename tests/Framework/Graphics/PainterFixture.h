#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "Framework/Graphics/Image32.h"

namespace PainterFixture {

// A premultiplied image whose pixel (x, y) is pixel(x, y).
inline std::unique_ptr<Marl::Graphics::Image32> MakeImage(int w, int h,
                                                          const std::function<std::uint32_t(int, int)>& pixel) {
    auto image = std::make_unique<Marl::Graphics::Image32>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->Pixels()[y * w + x] = pixel(x, y);
    image->Buffer()->Premultiply();
    return image;
}

// Opaque, and different for every position up to 255 x 255.
inline std::uint32_t Coded(int x, int y) { return 0xFF000000u | std::uint32_t(x) << 8 | std::uint32_t(y); }

inline std::unique_ptr<Marl::Graphics::Image32> MakeCoded(int w, int h) { return MakeImage(w, h, Coded); }

inline std::unique_ptr<Marl::Graphics::Image32> MakeEmpty(int w, int h) {
    return MakeImage(w, h, [](int, int) { return 0u; });
}

inline std::uint32_t At(const Marl::Graphics::Image32& image, int x, int y) {
    return image.Pixels()[y * image.Width() + x];
}

}  // namespace PainterFixture
