#pragma once
#include <string>

namespace Marl::Text {

// Path parts; "/" counts as a backslash.
std::wstring FileNameOfPath(const std::wstring& path);
std::wstring ExtensionOfPath(const std::wstring& path);
std::wstring StemOfPath(const std::wstring& path);
std::wstring DirectoryOfPath(const std::wstring& path);

std::wstring IntToString(int value);

}  // namespace Marl::Text
