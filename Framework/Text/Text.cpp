#include "Framework/Text/Text.h"

#include <algorithm>

namespace Marl::Text {

static std::wstring WithBackslashes(std::wstring path) {
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

std::wstring FileNameOfPath(const std::wstring& path) {
    std::wstring p = WithBackslashes(path);
    size_t cut = p.rfind(L'\\');
    return cut == std::wstring::npos ? p : p.substr(cut + 1);
}

std::wstring ExtensionOfPath(const std::wstring& path) {
    std::wstring name = FileNameOfPath(path);
    size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

std::wstring StemOfPath(const std::wstring& path) {
    std::wstring name = FileNameOfPath(path);
    size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

std::wstring DirectoryOfPath(const std::wstring& path) {
    std::wstring p = WithBackslashes(path);
    size_t cut = p.rfind(L'\\');
    return cut == std::wstring::npos ? std::wstring() : p.substr(0, cut);
}

std::wstring IntToString(int value) { return std::to_wstring(value); }

}  // namespace Marl::Text
