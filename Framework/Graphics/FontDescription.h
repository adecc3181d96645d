#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

namespace Marl::Graphics {

// The glyph formats of GetGlyphOutlineW that glyph text draws.
constexpr int GlyphFormatMono = 1;   // one bit a pixel
constexpr int GlyphFormatGray2 = 4;  // levels 0 to 4
constexpr int GlyphFormatGray4 = 5;  // levels 0 to 16
constexpr int GlyphFormatGray8 = 6;  // levels 0 to 64

// What glyph text is drawn with: a colour, a glyph format and the font.
struct FontDescription {
    FontDescription() = default;
    // The height follows the screen's vertical resolution at this moment; a
    // face name longer than the font field holds is cut to its first 31 units,
    // and an empty one asks for the system's default face.
    FontDescription(int points, const std::wstring& face, std::uint32_t colour, int glyphFormat, bool underline);

    std::uint32_t colour = 0xFF000000;  // 0xAARRGGBB
    int glyphFormat = GlyphFormatGray8;
    LOGFONTW font{};
};

}  // namespace Marl::Graphics
