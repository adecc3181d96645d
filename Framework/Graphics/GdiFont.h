#pragma once
#include <windows.h>

#include "Framework/Graphics/FontDescription.h"

namespace Marl::Graphics {

// A GDI font made from a description, deleted with the object.
class GdiFont {
public:
    explicit GdiFont(const FontDescription& description);
    ~GdiFont();
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;

    HFONT Handle() const { return font_; }

private:
    HFONT font_ = nullptr;
};

}  // namespace Marl::Graphics
