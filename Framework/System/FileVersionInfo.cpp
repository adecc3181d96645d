/*
 * Reads strings out of a file's version resource. Load copies the resource into one block and
 * finds the translation list inside it; GetString tries the pairs of that list first and then a
 * fixed grid of languages and code pages. The list pointer points into the block, so the two are
 * set and dropped together.
 */
#include "Framework/System/FileVersionInfo.h"

#include <windows.h>

#include <cwchar>
#include <new>

namespace Marl::System {

namespace {
// The character sets and languages the VERSIONINFO resource documents, in
// its order.
constexpr unsigned short documentedCodePages[] = {0, 932, 949, 950, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256};
constexpr unsigned short documentedLanguages[] = {
    0x0401, 0x0402, 0x0403, 0x0404, 0x0405, 0x0406, 0x0407, 0x0408, 0x0409, 0x040A, 0x040B, 0x040C,
    0x040D, 0x040E, 0x040F, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418,
    0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0804, 0x0807, 0x0809,
    0x080A, 0x080C, 0x0810, 0x0813, 0x0814, 0x0816, 0x081A, 0x0C0C, 0x100C};
static_assert(sizeof(documentedLanguages) / sizeof(documentedLanguages[0]) == 45);

bool QueryString(const void* block, unsigned language, unsigned codePage, const std::wstring& name,
                 std::wstring& text) {
    // The fixed part of the path takes 16 + 8 + 1 = 25 characters, so 32 leaves room for the
    // terminator beside the name.
    std::wstring subBlock(32 + name.size(), L'\0');
    // Language and code page are written as four hex digits each: 0x0409 and 1200 become 040904b0.
    int length = std::swprintf(subBlock.data(), subBlock.size(), L"\\StringFileInfo\\%04x%04x\\%ls", language,
                               codePage, name.c_str());
    if (length < 0) return false;
    subBlock.resize(static_cast<size_t>(length));
    void* value = nullptr;
    UINT units = 0;
    if (!VerQueryValueW(block, subBlock.c_str(), &value, &units) || value == nullptr) return false;
    const wchar_t* chars = static_cast<const wchar_t*>(value);
    // For a string value units counts characters, not bytes, and may include the terminator, so
    // the copy ends at the first NUL or at units, whichever comes first.
    size_t size = 0;
    while (size < units && chars[size] != L'\0') ++size;
    text.assign(chars, size);
    return true;
}
}  // namespace

FileVersionInfo::~FileVersionInfo() { Clear(); }

void FileVersionInfo::Clear() {
    block_.reset();
    translations_ = nullptr;
    translationBytes_ = 0;
}

bool FileVersionInfo::Load(const std::wstring& path) {
    // Dropping the old state first means a failed load cannot leave the previous file's strings
    // readable.
    Clear();
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    if (size == 0) return false;
    block_.reset(new (std::nothrow) unsigned char[size]);
    if (!block_) return false;
    void* list = nullptr;
    UINT bytes = 0;
    if (!GetFileVersionInfoW(path.c_str(), 0, size, block_.get()) ||
        !VerQueryValueW(block_.get(), L"\\VarFileInfo\\Translation", &list, &bytes) || list == nullptr) {
        Clear();
        return false;
    }
    translations_ = static_cast<const unsigned short*>(list);
    translationBytes_ = bytes;
    return true;
}

std::wstring FileVersionInfo::GetString(const std::wstring& name) const {
    std::wstring text;
    if (!block_ || name.empty()) return text;
    // A pair is two 16-bit words, language then code page, so 8 bytes hold two pairs; leftover
    // bytes that fill no pair are ignored.
    for (unsigned pair = 0; pair < translationBytes_ / 4; ++pair)
        if (QueryString(block_.get(), translations_[2 * pair], translations_[2 * pair + 1], name, text)) return text;
    // A name found nowhere costs the whole grid, 12 x 45 = 540 lookups. The code page is the outer
    // loop, so an earlier code page wins over an earlier language.
    for (unsigned short codePage : documentedCodePages)
        for (unsigned short language : documentedLanguages)
            if (QueryString(block_.get(), language, codePage, name, text)) return text;
    return std::wstring();
}

}  // namespace Marl::System
