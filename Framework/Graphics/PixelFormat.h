#pragma once

namespace Marl::Graphics {

// 0xAARRGGBB words (B, G, R, A in memory): straight and premultiplied alpha.
constexpr int FormatStraight32 = 5;
constexpr int FormatPremultiplied32 = 7;

// Bytes per pixel of a format code; 0 for codes outside the table.
int BytesPerPixel(int format);

}  // namespace Marl::Graphics
