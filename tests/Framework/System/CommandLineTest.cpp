/*
 * Checks how a command line is split into arguments, first on fixed lines and then on the line of
 * the test process itself.
 */
#include "Framework/System/CommandLine.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "Framework/Text/Text.h"

using Marl::System::CommandLineArguments;
using Marl::System::SplitCommandLine;

namespace {

using Arguments = std::vector<std::wstring>;

TEST(CommandLine, SplitsTheShellsWay) {
    struct Case {
        const wchar_t* line;
        Arguments arguments;
    } cases[] = {
        {L"p.exe a b", {L"p.exe", L"a", L"b"}},
        {L"p.exe  a\t\tb ", {L"p.exe", L"a", L"b"}},
        {L"\"C:\\Program Files\\p.exe\" \"two words\" x", {L"C:\\Program Files\\p.exe", L"two words", L"x"}},
        {L"p.exe C:\\dir\\ x", {L"p.exe", L"C:\\dir\\", L"x"}},
        {L"p.exe a\\\\\\\"b", {L"p.exe", L"a\\\"b"}},
        {L"p.exe \"a\\\\\" b", {L"p.exe", L"a\\", L"b"}},
        {L"p.exe \"\" \"Z:\\s.txt\"", {L"p.exe", L"", L"Z:\\s.txt"}},
        {L"p.exe \"\u74b0\u5883 \u8a2d\u5b9a\"", {L"p.exe", L"\u74b0\u5883 \u8a2d\u5b9a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << c.line;
}

TEST(CommandLine, AnEmptyLineGivesTheProgramAlone) {
    Arguments arguments = SplitCommandLine(L"");
    ASSERT_EQ(arguments.size(), 1u);
    // Only the file name is compared, in lower case, since folder and case depend on how the
    // program was built and started.
    EXPECT_EQ(Marl::Text::ToLower(Marl::Text::FileNameOfPath(arguments[0])), L"frameworktests.exe");
}

TEST(CommandLine, TheProcessesOwnLineIsSplit) {
    EXPECT_EQ(CommandLineArguments(), SplitCommandLine(GetCommandLineW()));
    Arguments arguments = CommandLineArguments();
    // Stops the test here if there is no second argument, because arguments[1] is read below.
    ASSERT_GE(arguments.size(), 2u);
    EXPECT_EQ(Marl::Text::ToLower(Marl::Text::FileNameOfPath(arguments[0])), L"frameworktests.exe");
    // The test runner passes its filter.
    EXPECT_EQ(arguments[1].rfind(L"--gtest", 0), 0u);
}

}  // namespace
