/*
 * Tests how the program behind a registered shell command is found. The fixture writes a command
 * as the default value of a temporary class key; the code under test reads that value back and
 * cuts the program path out of it. The tests cover the form of the command, the type of the value,
 * its size limit and a missing terminator. The process must be allowed to write under
 * HKEY_CLASSES_ROOT.
 */
#include "Framework/System/DefaultPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "Framework/Text/Text.h"

using namespace Marl::System;

namespace {

// A class key of its own under HKEY_CLASSES_ROOT, removed afterwards.
class TemporaryClass : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test runs at the same time from sharing, and deleting, one key.
        root_ = L"LanternmothTest" + std::to_wstring(GetCurrentProcessId());
        command_ = root_ + L"\\shell\\open\\command";
    }
    // The result is ignored because a test may never have created the key.
    void TearDown() override { RegDeleteTreeW(HKEY_CLASSES_ROOT, root_.c_str()); }

    // Writes the unnamed default value and replaces what was there, type included, so one test can
    // call it repeatedly.
    void SetValue(DWORD type, const void* data, DWORD bytes) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, command_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExW(key, nullptr, 0, type, static_cast<const BYTE*>(data), bytes), ERROR_SUCCESS);
        RegCloseKey(key);
    }
    void SetText(const std::wstring& text, DWORD type = REG_SZ) {
        // The stored size is in bytes and counts the terminator.
        SetValue(type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

    std::wstring root_;
    std::wstring command_;
};

TEST_F(TemporaryClass, ProgramIsTheQuotedPartEndingInExeExactly) {
    struct Case {
        const wchar_t* command;
        const wchar_t* program;
    } cases[] = {
        {L"\"C:\\Program Files\\Moth\\moth.exe\" -url \"%1\"", L"C:\\Program Files\\Moth\\moth.exe"},
        {L"\"C:\\Moth\\MOTH.EXE\" %1", L""},
        {L"C:\\Moth\\moth.exe %1", L""},
        {L"\"C:\\Moth\\moth.bat\" %1", L""},
        {L"\"C:\\Moth\\moth.exe", L""},
        {L"", L""},
    };
    for (const Case& c : cases) {
        SetText(c.command);
        EXPECT_EQ(ClassesRootDefaultValue(command_), c.command);
        // Only a quoted path with a closing quote and a lower-case .exe ending counts, so MOTH.EXE
        // gives nothing.
        EXPECT_EQ(CommandProgramPath(command_), c.program) << c.command;
    }
}

TEST_F(TemporaryClass, AMissingKeyGivesEmptyTexts) {
    EXPECT_EQ(ClassesRootDefaultValue(command_), L"");
    EXPECT_EQ(CommandProgramPath(command_), L"");
}

TEST_F(TemporaryClass, ExpandableTextIsNotExpandedAndOtherTypesGiveNothing) {
    SetText(L"\"%SystemRoot%\\moth.exe\"", REG_EXPAND_SZ);
    EXPECT_EQ(ClassesRootDefaultValue(command_), L"\"%SystemRoot%\\moth.exe\"");
    DWORD number = 7;
    SetValue(REG_DWORD, &number, sizeof(number));
    EXPECT_EQ(ClassesRootDefaultValue(command_), L"");
}

TEST_F(TemporaryClass, ValuesBeyond256BytesGiveNothing) {
    std::wstring fits(127, L'a');  // with its terminator exactly 256 bytes
    SetText(fits);
    EXPECT_EQ(ClassesRootDefaultValue(command_), fits);
    // One letter more makes 129 units with the terminator, or 258 bytes, and the whole value is
    // refused, not cut short.
    SetText(std::wstring(128, L'a'));
    EXPECT_EQ(ClassesRootDefaultValue(command_), L"");
}

TEST_F(TemporaryClass, AnUnterminatedValueStopsAtItsLastByte) {
    const wchar_t text[4] = {L'a', L'b', L'c', L'd'};
    // Stores 8 bytes without a terminator, so the reader must take the length from the registry
    // and not look for a NUL.
    SetValue(REG_SZ, text, sizeof(text));
    EXPECT_EQ(ClassesRootDefaultValue(command_), L"abcd");
}

TEST(DefaultPrograms, BrowserAndMailerAreProgramsOrNothing) {
    // The programs found depend on the machine, so only their form is checked.
    for (const std::wstring& program : {DefaultBrowserPath(), DefaultMailerPath()})
        EXPECT_TRUE(program.empty() || Marl::Text::ExtensionOfPath(program) == L".exe") << program;
}

}  // namespace
