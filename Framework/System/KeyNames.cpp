/*
 * Turns key names into Windows virtual-key codes by looking them up in one shared table.
 * VirtualKeyCode upper-cases the name before it searches, so a table entry must be written in
 * capitals to be found. The result 0 is free to mean "no such name" because no entry has that
 * code.
 */
#include "Framework/System/KeyNames.h"

#include "Framework/Text/Text.h"

namespace Marl::System {

// The map is built on the first call and lasts until the program ends, so callers may keep the
// reference. Digits and letters have their ASCII codes, while the number pad has its own: "1" is
// 0x31 and "NUMPAD1" is 0x61. SHIFT, CTRL and ALT stand beside separate left and right entries.
// PRESS and RELEASE repeat the values of PressOnlyKey and ReleaseOnlyKey, so a change to one side
// must be made on the other. A name entered twice would compile, but the map would keep only one
// of the two codes.
const std::map<std::wstring, std::uint16_t>& VirtualKeyNameTable() {
    // The punctuation names follow the Japanese keyboard layout.
    static const std::map<std::wstring, std::uint16_t> table = {
        {L"LBUTTON", 0x01}, {L"RBUTTON", 0x02}, {L"CANCEL", 0x03}, {L"MBUTTON", 0x04}, {L"XBUTTON1", 0x05},
        {L"XBUTTON2", 0x06}, {L"BACK", 0x08}, {L"TAB", 0x09}, {L"CLEAR", 0x0C}, {L"ENTER", 0x0D}, {L"SHIFT", 0x10},
        {L"CTRL", 0x11}, {L"ALT", 0x12}, {L"PAUSE", 0x13}, {L"CAPITAL", 0x14}, {L"ESC", 0x1B}, {L"SPACE", 0x20},
        {L"PAGEUP", 0x21}, {L"PAGEDOWN", 0x22}, {L"END", 0x23}, {L"HOME", 0x24}, {L"LEFT", 0x25}, {L"UP", 0x26},
        {L"RIGHT", 0x27}, {L"DOWN", 0x28}, {L"PRINTSCREEN", 0x2C}, {L"INSERT", 0x2D}, {L"DELETE", 0x2E}, {L"0", 0x30},
        {L"1", 0x31}, {L"2", 0x32}, {L"3", 0x33}, {L"4", 0x34}, {L"5", 0x35}, {L"6", 0x36}, {L"7", 0x37}, {L"8", 0x38},
        {L"9", 0x39}, {L"A", 0x41}, {L"B", 0x42}, {L"C", 0x43}, {L"D", 0x44}, {L"E", 0x45}, {L"F", 0x46}, {L"G", 0x47},
        {L"H", 0x48}, {L"I", 0x49}, {L"J", 0x4A}, {L"K", 0x4B}, {L"L", 0x4C}, {L"M", 0x4D}, {L"N", 0x4E}, {L"O", 0x4F},
        {L"P", 0x50}, {L"Q", 0x51}, {L"R", 0x52}, {L"S", 0x53}, {L"T", 0x54}, {L"U", 0x55}, {L"V", 0x56}, {L"W", 0x57},
        {L"X", 0x58}, {L"Y", 0x59}, {L"Z", 0x5A}, {L"LWINDOWS", 0x5B}, {L"RWINDOWS", 0x5C}, {L"APPS", 0x5D},
        {L"NUMPAD0", 0x60}, {L"NUMPAD1", 0x61}, {L"NUMPAD2", 0x62}, {L"NUMPAD3", 0x63}, {L"NUMPAD4", 0x64},
        {L"NUMPAD5", 0x65}, {L"NUMPAD6", 0x66}, {L"NUMPAD7", 0x67}, {L"NUMPAD8", 0x68}, {L"NUMPAD9", 0x69},
        {L"MULTIPLY", 0x6A}, {L"ADD", 0x6B}, {L"SUBTRACT", 0x6D}, {L"DECIMAL", 0x6E}, {L"DIVIDE", 0x6F}, {L"F1", 0x70},
        {L"F2", 0x71}, {L"F3", 0x72}, {L"F4", 0x73}, {L"F5", 0x74}, {L"F6", 0x75}, {L"F7", 0x76}, {L"F8", 0x77},
        {L"F9", 0x78}, {L"F10", 0x79}, {L"F11", 0x7A}, {L"F12", 0x7B}, {L"F13", 0x7C}, {L"F14", 0x7D}, {L"F15", 0x7E},
        {L"F16", 0x7F}, {L"F17", 0x80}, {L"F18", 0x81}, {L"F19", 0x82}, {L"F20", 0x83}, {L"F21", 0x84}, {L"F22", 0x85},
        {L"F23", 0x86}, {L"F24", 0x87}, {L"PRESS", 0x88}, {L"RELEASE", 0x89}, {L"NUMLOCK", 0x90}, {L"SCROLLLOCK", 0x91},
        {L"LSHIFT", 0xA0}, {L"RSHIFT", 0xA1}, {L"LCTRL", 0xA2}, {L"RCTRL", 0xA3}, {L"LALT", 0xA4}, {L"RALT", 0xA5},
        {L"BROWSER_BACK", 0xA6}, {L"BROWSER_FORWARD", 0xA7}, {L"BROWSER_REFRESH", 0xA8}, {L"BROWSER_STOP", 0xA9},
        {L"BROWSER_SEARCH", 0xAA}, {L"BROWSER_FAVORITES", 0xAB}, {L"BROWSER_HOME", 0xAC}, {L"VOLUME_MUTE", 0xAD},
        {L"VOLUME_DOWN", 0xAE}, {L"VOLUME_UP", 0xAF}, {L"LAUNCH_MAIL", 0xB4}, {L"COLON", 0xBA}, {L"PLUS", 0xBB},
        {L"COMMA", 0xBC}, {L"MINUS", 0xBD}, {L"PERIOD", 0xBE}, {L"SLASH", 0xBF}, {L"ATMARK", 0xC0}, {L"LBRACKET", 0xDB},
        {L"BACKSLASH", 0xDC}, {L"RBRACKET", 0xDD}, {L"CARET", 0xDE}, {L"UNDERBAR", 0xE2}, {L"IME_PROCESSKEY", 0xE5},
        {L"CAPSLOCK", 0xF0}, {L"KANA_HIRAGANA", 0xF2}, {L"HANKAKU_ZENKAKU", 0xF3}, {L"BACKTAB", 0xF5},
    };
    return table;
}

// For example, "esc" becomes "ESC" and gives 0x1B, while "escape" has no entry and gives 0. The
// lookup uses find, which leaves the shared table as it is when a name is missing.
std::uint16_t VirtualKeyCode(const std::wstring& name) {
    const auto& table = VirtualKeyNameTable();
    auto found = table.find(Marl::Text::ToUpper(name));
    return found == table.end() ? 0 : found->second;
}

}  // namespace Marl::System
