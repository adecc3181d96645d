#pragma once
#include <cstdint>

#include "Framework/Graphics/BlendMode.h"

namespace Marl::Graphics {

namespace Flip {
constexpr std::uint8_t Horizontal = 0x1;
constexpr std::uint8_t Vertical = 0x2;
}  // namespace Flip

namespace ScaleMode {
constexpr int Copy = 0;
constexpr int Nearest = 1;
constexpr int Bilinear = 2;
constexpr int AreaAverage = 3;
}  // namespace ScaleMode

// What every blit takes from its painter.
struct DrawOptions {
    std::uint8_t flip = 0;
    int scaleMode = ScaleMode::Bilinear;
    double opacity = 1.0;
    int blendMode = BlendMode::SourceOver;
};

// opacity x 255 truncated, kept to 0..255 (the channel blends need that range).
int OpacityByte(double opacity);

}  // namespace Marl::Graphics
