/*
 * Registers a font with GDI for the lifetime of an object, from a path or from memory, and classes
 * font files by extension. The destructor tells the two origins apart by memoryFont_, since the
 * memory constructor leaves path_ empty.
 */
#include "Framework/Graphics/FontResource.h"

#include "Framework/Text/Text.h"
#include "Framework/Text/TextAt.h"

namespace Marl::Graphics {

const std::wstring& FontFileExtension(int index) {
    static const std::wstring table[] = {L".fon", L".fnt", L".ttf", L".ttc", L".fot",
                                         L".otf", L".mmm", L".pfb", L".pfm"};
    return Text::TextAt(table, index);
}

int FontFileTypeIndex(const std::wstring& path) {
    std::wstring extension = Text::ToLower(Text::ExtensionOfPath(path));
    for (int i = 0; i < 9; ++i)
        if (FontFileExtension(i) == extension) return i;
    // One past the last table index, so it cannot be mistaken for a match.
    return 9;
}

FontResource::FontResource(std::wstring name, std::wstring path) : name_(std::move(name)), path_(std::move(path)) {
    if (!path_.empty()) AddFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr);
}

FontResource::FontResource(std::wstring name, const void* bytes, int size) : name_(std::move(name)) {
    if (bytes != nullptr && size > 0)
        memoryFont_ = AddFontMemResourceEx(const_cast<void*>(bytes), static_cast<DWORD>(size), nullptr, &fontCount_);
}

FontResource::~FontResource() {
    // Removal by path takes the same path and flag as the registration did.
    if (memoryFont_ != nullptr)
        RemoveFontMemResourceEx(memoryFont_);
    else if (!path_.empty())
        RemoveFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr);
}

}  // namespace Marl::Graphics
