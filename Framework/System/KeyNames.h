#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace Marl::System {

// Pseudo keys of the key-name table: they choose the half of a key stroke
// and are never sent.
constexpr std::uint16_t PressOnlyKey = 0x88;
constexpr std::uint16_t ReleaseOnlyKey = 0x89;

// Upper-case key name to virtual-key code; 144 names.
const std::map<std::wstring, std::uint16_t>& VirtualKeyNameTable();
// The code of a key name in any case; 0 when the table has no such name.
std::uint16_t VirtualKeyCode(const std::wstring& name);

}  // namespace Marl::System
