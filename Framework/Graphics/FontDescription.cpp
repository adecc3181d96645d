/*
 * Fills a LOGFONTW from a point size and face name, scaled by the screen's vertical DPI.
 */
#include "Framework/Graphics/FontDescription.h"

namespace Marl::Graphics {

FontDescription::FontDescription(int points, const std::wstring& face, std::uint32_t colour, int glyphFormat,
                                 bool underline)
    : colour(colour), glyphFormat(glyphFormat) {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Negative asks for character height, not cell height: 12 points at 96 DPI give -16.
    font.lfHeight = -MulDiv(points, dpi, 72);
    font.lfWeight = FW_NORMAL;
    font.lfUnderline = underline ? 1 : 0;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = ANTIALIASED_QUALITY;
    constexpr size_t longest = LF_FACESIZE - 1;
    size_t length = face.size() < longest ? face.size() : longest;
    // copy adds no terminator, hence the line after.
    face.copy(font.lfFaceName, length);
    font.lfFaceName[length] = L'\0';
}

}  // namespace Marl::Graphics
