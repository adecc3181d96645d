#include "Preferences/CommandLineArguments.h"

#include <gtest/gtest.h>

#include "Framework/Text/Text.h"

TEST(CommandLineArguments, TheFirstElementIsTheProgram) {
    std::vector<std::wstring> arguments = CommandLineArguments();
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(Marl::Text::ToLower(Marl::Text::FileNameOfPath(arguments[0])), L"preferencestests.exe");
    // The test runner passes its filter, so one argument follows.
    ASSERT_GE(arguments.size(), 2u);
    EXPECT_EQ(arguments[1].rfind(L"--gtest", 0), 0u);
}
