#pragma once
#include <windows.h>

#include <string>

namespace Marl::Graphics {

// Font file extensions, index 0 to 8: ".fon" ".fnt" ".ttf" ".ttc" ".fot"
// ".otf" ".mmm" ".pfb" ".pfm"; any other index gives "".
const std::wstring& FontFileExtension(int index);
// The index of the path's lower-cased extension in that table; 9 when absent.
int FontFileTypeIndex(const std::wstring& path);

// A font registered privately with the system for as long as it lives.
class FontResource {
public:
    // From a file: AddFontResourceExW(path, FR_PRIVATE).
    FontResource(std::wstring name, std::wstring path);
    // From memory: AddFontMemResourceEx; the system keeps its own copy.
    FontResource(std::wstring name, const void* bytes, int size);
    ~FontResource();
    FontResource(const FontResource&) = delete;
    FontResource& operator=(const FontResource&) = delete;

    const std::wstring& Name() const { return name_; }
    const std::wstring& Path() const { return path_; }
    HANDLE MemoryHandle() const { return memoryFont_; }
    DWORD FontCount() const { return fontCount_; }

private:
    std::wstring name_;
    HANDLE memoryFont_ = nullptr;
    DWORD fontCount_ = 0;
    std::wstring path_;
};

}  // namespace Marl::Graphics
