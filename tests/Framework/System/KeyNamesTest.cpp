/*
 * Checks the table that maps key names to Windows virtual key codes, and the lookup that reads it.
 * The lookup ignores case and answers 0 for a name it does not know.
 */
#include "Framework/System/KeyNames.h"

#include <gtest/gtest.h>

#include <set>

using namespace Marl::System;

namespace {

TEST(KeyNames, TableHolds144DistinctUpperCaseNames) {
    const auto& table = VirtualKeyNameTable();
    EXPECT_EQ(table.size(), 144u);
    for (const auto& [name, code] : table) {
        // A code of 0 would look the same to a caller as an unknown name.
        EXPECT_NE(code, 0) << name;
        for (wchar_t c : name) EXPECT_FALSE(c >= L'a' && c <= L'z') << name;
    }
}

TEST(KeyNames, CodesOfEachGroup) {
    struct Case {
        const wchar_t* name;
        std::uint16_t code;
    } cases[] = {
        {L"LBUTTON", 0x01},       {L"XBUTTON2", 0x06},        {L"BACK", 0x08},         {L"CLEAR", 0x0C},
        {L"ENTER", 0x0D},         {L"CAPITAL", 0x14},         {L"ESC", 0x1B},          {L"HOME", 0x24},
        {L"DOWN", 0x28},          {L"PRINTSCREEN", 0x2C},     {L"DELETE", 0x2E},       {L"0", 0x30},
        {L"9", 0x39},             {L"A", 0x41},               {L"Z", 0x5A},            {L"APPS", 0x5D},
        {L"NUMPAD0", 0x60},       {L"NUMPAD9", 0x69},         {L"ADD", 0x6B},          {L"SUBTRACT", 0x6D},
        {L"DIVIDE", 0x6F},        {L"F1", 0x70},              {L"F24", 0x87},          {L"PRESS", 0x88},
        {L"RELEASE", 0x89},       {L"SCROLLLOCK", 0x91},      {L"LSHIFT", 0xA0},       {L"RALT", 0xA5},
        {L"BROWSER_BACK", 0xA6},  {L"BROWSER_HOME", 0xAC},    {L"VOLUME_UP", 0xAF},    {L"LAUNCH_MAIL", 0xB4},
        {L"COLON", 0xBA},         {L"ATMARK", 0xC0},          {L"LBRACKET", 0xDB},     {L"CARET", 0xDE},
        {L"UNDERBAR", 0xE2},      {L"IME_PROCESSKEY", 0xE5},  {L"CAPSLOCK", 0xF0},     {L"KANA_HIRAGANA", 0xF2},
        {L"HANKAKU_ZENKAKU", 0xF3}, {L"BACKTAB", 0xF5},
    };
    // The samples include both ends of the runs: F1 to F24 are 24 codes in a row, so F24 is 0x70 +
    // 23 = 0x87.
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyCode(c.name), c.code) << c.name;
}

TEST(KeyNames, NamesMatchInAnyCaseAndUnknownNamesGiveZero) {
    EXPECT_EQ(VirtualKeyCode(L"ctrl"), 0x11);
    EXPECT_EQ(VirtualKeyCode(L"Page" L"Up"), 0x21);
    EXPECT_EQ(VirtualKeyCode(L"browser_stop"), 0xA9);
    // F25 and NUMPAD10 lie just past their runs, the space in " A" shows that names are not
    // trimmed, and CONTROL is unknown because the key is listed as CTRL.
    for (const wchar_t* name : {L"", L"QWERTY", L"F25", L"NUMPAD10", L" A", L"CONTROL"})
        EXPECT_EQ(VirtualKeyCode(name), 0) << name;
}

}  // namespace
