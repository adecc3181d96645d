#include "Source/GameComponent/ScriptObject/TextStyleColor.h"

#include <cwctype>

#include "Framework/Text/Text.h"

namespace Vorn::GameComponent {

namespace {

const std::map<std::wstring, std::uint32_t> colorNames = {
    {L"black", 0xff000000},  {L"green", 0xff008000}, {L"gray", 0xff808080},   {L"lime", 0xff00ff00},
    {L"silver", 0xffc0c0c0}, {L"olive", 0xff808000}, {L"white", 0xffffffff},  {L"yellow", 0xffffff00},
    {L"maroon", 0xff800000}, {L"navy", 0xff000080},  {L"red", 0xffff0000},    {L"blue", 0xff0000ff},
    {L"purple", 0xff800080}, {L"teal", 0xff008080},  {L"fuchsia", 0xffff00ff}, {L"aqua", 0xff00ffff},
};

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

constexpr std::uint64_t Beyond = 0x100000000ull;

// Hexadecimal text with an optional sign and "0x". Up to eight digits are
// the unsigned 32-bit value they spell, so "FFFF0000" stays red; longer
// numbers and negative ones clamp to the signed range.
std::uint32_t ReadHex(const std::wstring& text) {
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    if (i + 1 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X') &&
        i + 2 < text.size() && HexDigit(text[i + 2]) >= 0)
        i += 2;
    std::uint64_t value = 0;
    int digits = 0;
    for (; i < text.size() && HexDigit(text[i]) >= 0; ++i, ++digits) {
        value = value * 16 + HexDigit(text[i]);
        if (value >= Beyond) value = Beyond;  // saturate: only "beyond the range" matters from here
    }
    if (negative) {
        if (value > 0x80000000ull) return 0x80000000u;
        return static_cast<std::uint32_t>(0 - static_cast<std::uint32_t>(value));
    }
    if (digits > 8 && value > 0x7fffffffull) return 0x7fffffffu;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

const std::map<std::wstring, std::uint32_t>& ColorName() { return colorNames; }

std::uint32_t ParseColor(const std::wstring& text) {
    if (text.empty()) return 0xff000000u;
    auto found = colorNames.find(Marl::Text::ToLower(text));
    if (found != colorNames.end()) return found->second;
    return ReadHex(text) | 0xff000000u;
}

}  // namespace Vorn::GameComponent
