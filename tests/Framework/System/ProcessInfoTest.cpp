/*
 * Looks up program paths by process id and by handle, for this program and for a helper process,
 * and compares the file-name part of each answer. The ChildProcess fixture starts the helper
 * before its case and ends it afterwards, so the id and handle stay valid throughout. An id that
 * cannot be opened has to give empty text.
 */
#include "Framework/System/ProcessInfo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "Framework/System/ApplicationDirectory.h"
#include "Framework/Text/Text.h"

using namespace Marl::System;

namespace {

std::wstring OwnPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// Ignores letter case and folders, so two files of the same name in different folders count as
// equal.
bool SameFile(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(Marl::Text::FileNameOfPath(a).c_str(), -1, Marl::Text::FileNameOfPath(b).c_str(), -1,
                                TRUE) == CSTR_EQUAL;
}

// A helper program that waits until it is ended.
class ChildProcess : public testing::Test {
protected:
    void SetUp() override {
        std::wstring program = ApplicationDirectory() + L"\\versioned_listed.exe";
        // Quoted because the folder may contain blanks. CreateProcessW may write into the command
        // line, so it gets a mutable string.
        std::wstring line = L"\"" + program + L"\" 60000";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        ASSERT_TRUE(CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &child_));
        CloseHandle(child_.hThread);
        // The result is ignored: a program without a message queue makes this return at once.
        WaitForInputIdle(child_.hProcess, 2000);
    }
    void TearDown() override {
        TerminateProcess(child_.hProcess, 0);
        // TerminateProcess only starts the ending; this waits until it is done.
        WaitForSingleObject(child_.hProcess, 5000);
        CloseHandle(child_.hProcess);
    }
    PROCESS_INFORMATION child_{};
};

TEST(ProcessInfo, ZeroAndTheOwnIdMeanThisProgram) {
    EXPECT_TRUE(SameFile(ProcessPath(0), OwnPath())) << ProcessPath(0);
    EXPECT_TRUE(SameFile(ProcessPath(GetCurrentProcessId()), OwnPath()));
    EXPECT_TRUE(SameFile(ProcessModulePath(nullptr), OwnPath()));
    EXPECT_TRUE(SameFile(ProcessBaseName(GetCurrentProcessId()), OwnPath()));
}

TEST(ProcessInfo, AProcessThatCannotBeOpenedGivesEmptyTextsNotOurOwnPath) {
    const unsigned long noSuchProcess = 0x7FFFFFFC;
    EXPECT_EQ(ProcessPath(noSuchProcess), L"");
    EXPECT_EQ(ProcessBaseName(noSuchProcess), L"");
}

TEST_F(ChildProcess, AnotherProgramIsNamedByItsOwnPath) {
    std::wstring path;
    // The loader may still be mapping the program's modules.
    for (int attempt = 0; attempt < 100 && path.empty(); ++attempt, Sleep(20)) path = ProcessPath(child_.dwProcessId);
    // After 100 tries of 20 ms the path is still empty and this check fails.
    EXPECT_TRUE(SameFile(path, L"versioned_listed.exe")) << path;
    EXPECT_TRUE(SameFile(ProcessBaseName(child_.dwProcessId), L"versioned_listed.exe"));
    EXPECT_TRUE(SameFile(ProcessModulePath(child_.hProcess), L"versioned_listed.exe"));
}

}  // namespace
