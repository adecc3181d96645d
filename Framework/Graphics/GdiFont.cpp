/*
 * Creates the GDI font on construction and deletes it on destruction if creation succeeded.
 */
#include "Framework/Graphics/GdiFont.h"

namespace Marl::Graphics {

GdiFont::GdiFont(const FontDescription& description) : font_(CreateFontIndirectW(&description.font)) {}

GdiFont::~GdiFont() {
    if (font_ != nullptr) DeleteObject(font_);
}

}  // namespace Marl::Graphics
