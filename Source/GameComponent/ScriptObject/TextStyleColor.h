#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace Vorn::GameComponent {

// The sixteen colour names (lower case) and their opaque ARGB values.
const std::map<std::wstring, std::uint32_t>& ColorName();

// A colour name in any case, or hexadecimal text; the alpha is always opaque.
std::uint32_t ParseColor(const std::wstring& text);

}  // namespace Vorn::GameComponent
