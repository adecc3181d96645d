/*
 * Drives the script functions that act on the machine: display power, recycle bin, start-up
 * shortcut, master volume, shutdown, foreground program and key strokes. Requests to Windows land
 * in a recording fake, and volume goes to an endpoint held in memory, so the tests read back what
 * was asked for. Many of these functions answer false or 0 even when they did their work, so the
 * recorded calls, files and flags are the real evidence. The seams and exit flags are shared by
 * the whole process and have to be put back after each test.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "BuiltinFixture.h"
#include "Framework/IO/FileHandle.h"
#include "Framework/Media/SystemAudioVolume.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/System/FileVersionInfo.h"
#include "Framework/System/LaunchedProgram.h"
#include "Framework/System/ProcessInfo.h"
#include "Framework/System/Shutdown.h"
#include "Framework/Text/Text.h"
#include "Source/Builtins/SystemFunctions.h"
#include "Source/Common/MainThread.h"
#include "support/FakeSystemActions.h"
#include "support/TempFolder.h"

using namespace BuiltinsTest;

namespace {

// The fake is a member, so each test starts with a new one and its own list of calls.
class SystemActionsTest : public BuiltinFixture {
protected:
    TestSupport::FakeSystemActions actions;
};

}  // namespace

TEST_F(SystemActionsTest, DisplayPowerIsBroadcast) {
    EXPECT_EQ(Eval(L"DisplayOff()"), L"bool false");
    ASSERT_EQ(actions.calls.size(), 1u);
    EXPECT_EQ(actions.calls[0].kind, "broadcast");
    // The return value says nothing about the effect, so the recorded arguments are checked
    // instead.
    EXPECT_EQ(actions.calls[0].a, 0xF170u);
    EXPECT_EQ(actions.calls[0].b, 2);
    // Calls pile up in the list; without this the indexes below would still point at the
    // DisplayOff entry.
    actions.calls.clear();
    EXPECT_EQ(Eval(L"DisplayOn()"), L"bool false");
    ASSERT_EQ(actions.calls.size(), 2u);
    // Order matters here: the input is sent before the broadcast, where DisplayOff sends the
    // broadcast alone.
    EXPECT_EQ(actions.calls[0].kind, "input");
    EXPECT_EQ(actions.calls[1].kind, "broadcast");
    EXPECT_EQ(actions.calls[1].b, -1);
}

TEST_F(SystemActionsTest, RecycleBinIsEmptiedWithoutAnswer) {
    EXPECT_EQ(Eval(L"EmptyRecycleBin()"), L"num 0");
    ASSERT_EQ(actions.calls.size(), 1u);
    EXPECT_EQ(actions.calls[0].kind, "recycle");
}

// --- start-up registration -------------------------------------------------

TEST_F(SystemActionsTest, StartupShortcutRoundTrip) {
    TestSupport::TempFolder startup;
    // Points the functions at a temporary folder, so the user's own start-up folder stays
    // untouched.
    actions.startupFolder = startup.Path();
    const std::wstring link =
        startup / (Marl::Text::StemOfPath(Marl::System::ProcessModulePath(nullptr)) + L".lnk");
    EXPECT_EQ(Vorn::Builtins::StartupShortcutPath(), link);
    EXPECT_EQ(Eval(L"IsStartupRegistered()"), L"bool false");
    // RegisterStartup answers false although the link is written, so success is judged by the file
    // and by IsStartupRegistered.
    EXPECT_EQ(Eval(L"RegisterStartup()"), L"bool false");
    EXPECT_TRUE(Marl::IO::FileExists(link));
    EXPECT_EQ(Eval(L"IsStartupRegistered()"), L"bool true");
    EXPECT_EQ(Eval(L"UnregisterStartup()"), L"bool false");
    EXPECT_FALSE(Marl::IO::FileExists(link));
    EXPECT_EQ(Eval(L"IsStartupRegistered()"), L"bool false");
}

TEST_F(SystemActionsTest, UnknownStartupFolderTouchesNoFile) {
    // With no folder known the shortcut path has to be empty as a whole, not a bare file name
    // behind a backslash.
    actions.startupFolder.clear();
    EXPECT_EQ(Vorn::Builtins::StartupShortcutPath(), L"");
    // The drive root is where a path built on the unknown folder would point.
    const std::wstring rootLink = L"\\" + Marl::Text::StemOfPath(Marl::System::ProcessModulePath(nullptr)) + L".lnk";
    // A real file is put at the wrong place, so a function that looked there would answer true or
    // delete it. The test needs a drive root it may write to; otherwise the assertion below stops
    // it.
    HANDLE file = CreateFileW(rootLink.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    EXPECT_EQ(Eval(L"IsStartupRegistered()"), L"bool false");
    EXPECT_EQ(Eval(L"UnregisterStartup()"), L"bool false");
    EXPECT_TRUE(Marl::IO::FileExists(rootLink));
    // Removed first, so that a file found there afterwards could come only from RegisterStartup.
    DeleteFileW(rootLink.c_str());
    EXPECT_EQ(Eval(L"RegisterStartup()"), L"bool false");
    EXPECT_FALSE(Marl::IO::FileExists(rootLink));
}

// --- volume ------------------------------------------------------------------------

namespace {

// Keeps level and mute state in plain fields that tests read and set directly. While broken is
// set, each method returns E_FAIL before it touches the state or the out parameter.
class MemoryEndpoint : public Marl::Media::VolumeEndpoint {
public:
    long GetLevel(float* out) override {
        if (broken) return E_FAIL;
        *out = level;
        return S_OK;
    }
    long SetLevel(float value) override {
        if (broken) return E_FAIL;
        level = value;
        return S_OK;
    }
    long GetMute(bool* out) override {
        if (broken) return E_FAIL;
        *out = muted;
        return S_OK;
    }
    long SetMute(bool value) override {
        if (broken) return E_FAIL;
        const bool same = value == muted;
        muted = value;
        // S_FALSE is a success code, as in the Windows audio interface when the mute state does
        // not change. MasterMute must therefore not compare with S_OK alone; the second MasterMute
        // call in the volume test relies on this.
        return same ? S_FALSE : S_OK;
    }
    float level = 0.5f;
    bool muted = false;
    bool broken = false;
};

class Volume : public BuiltinFixture {
protected:
    void SetUp() override { Marl::Media::SetVolumeEndpoint(&endpoint); }
    // The seam holds a raw pointer to a member of this fixture, so it has to be cleared before the
    // fixture is destroyed.
    void TearDown() override { Marl::Media::SetVolumeEndpoint(nullptr); }
    MemoryEndpoint endpoint;
};

}  // namespace

TEST_F(Volume, LevelAndMuteOfTheEndpoint) {
    EXPECT_EQ(Eval(L"GetMasterVolume()"), L"num 0.5");
    // With no argument the call answers false and leaves the level where it was.
    EXPECT_EQ(Eval(L"SetMasterVolume()"), L"bool false");
    EXPECT_FLOAT_EQ(endpoint.level, 0.5f);
    EXPECT_EQ(Eval(L"SetMasterVolume(0.25)"), L"bool true");
    EXPECT_FLOAT_EQ(endpoint.level, 0.25f);
    // A level above the range is brought down to 1 and still counts as success.
    EXPECT_EQ(Eval(L"SetMasterVolume(3)"), L"bool true");
    EXPECT_FLOAT_EQ(endpoint.level, 1.0f);
    EXPECT_EQ(Outcome(L"SetMasterVolume(1, 2)"), Unclosed(L"SetMasterVolume"));

    EXPECT_EQ(Eval(L"IsMasterMuted()"), L"bool false");
    EXPECT_EQ(Eval(L"MasterMute()"), L"bool true");
    EXPECT_TRUE(endpoint.muted);
    EXPECT_EQ(Eval(L"IsMasterMuted()"), L"bool true");
    EXPECT_EQ(Eval(L"MasterMute()"), L"bool true");  // already so
    EXPECT_EQ(Eval(L"MasterUnmute()"), L"bool true");
    EXPECT_FALSE(endpoint.muted);
}

TEST_F(Volume, AnEndpointThatFailsIsReported) {
    endpoint.broken = true;
    EXPECT_EQ(Eval(L"GetMasterVolume()"), L"num -1");
    EXPECT_EQ(Eval(L"SetMasterVolume(0.25)"), L"bool false");
    // A failed reading gives the same answer as an unmuted endpoint; only the volume getter has a
    // value of its own for failure, -1.
    EXPECT_EQ(Eval(L"IsMasterMuted()"), L"bool false");
    EXPECT_EQ(Eval(L"MasterMute()"), L"bool false");
    EXPECT_EQ(Eval(L"MasterUnmute()"), L"bool false");
}

// --- shutdown and restart --------------------------------------------------------

namespace {

// A plain callback function has no test object to count in, so the counter lives here and SetUp
// sets it back to zero.
int endRequests = 0;
void CountEndRequest() { ++endRequests; }

class EndOfProgram : public SystemActionsTest {
protected:
    void SetUp() override {
        endRequests = 0;
        Vorn::Builtins::SetEndEveryCharacter(&CountEndRequest);
    }
    // These are process-wide values. Left as they are, they would carry one test's exit request
    // and Windows action into the next.
    void TearDown() override {
        Vorn::Builtins::SetEndEveryCharacter(nullptr);
        Vorn::Common::ExitRequested = false;
        Marl::System::ExitWindowsFlags = Marl::System::NoExitWindowsAction;
    }
};

}  // namespace

TEST_F(EndOfProgram, TheLastActionAskedForWinsAndCharactersAreAskedOnce) {
    // The flag goes 1, 2, 1 with the three calls, while the end request is made by the first one
    // alone.
    EXPECT_EQ(Eval(L"SystemShutdown()"), L"bool false");
    EXPECT_EQ(Marl::System::ExitWindowsFlags.load(), 1);
    EXPECT_TRUE(Vorn::Common::ExitRequested.load());
    EXPECT_EQ(Eval(L"SystemReboot()"), L"bool false");
    EXPECT_EQ(Marl::System::ExitWindowsFlags.load(), 2);
    EXPECT_EQ(Eval(L"SystemShutdown()"), L"bool false");
    EXPECT_EQ(Marl::System::ExitWindowsFlags.load(), 1);
    EXPECT_EQ(endRequests, 1);
    // Windows is asked only after the program's end, never by the functions.
    EXPECT_TRUE(actions.calls.empty());
}

TEST_F(EndOfProgram, AnExitUnderWayStillTakesTheAction) {
    // A plain exit asks the characters to end but leaves no Windows action. The reboot that
    // follows adds its flag without asking them a second time.
    Vorn::Builtins::RequestProgramExit();
    EXPECT_EQ(endRequests, 1);
    EXPECT_EQ(Marl::System::ExitWindowsFlags.load(), Marl::System::NoExitWindowsAction);
    EXPECT_EQ(Eval(L"SystemReboot()"), L"bool false");
    EXPECT_EQ(Marl::System::ExitWindowsFlags.load(), 2);
    EXPECT_EQ(endRequests, 1);
}

// Each acts before its call fails: all of it on the seams.
TEST_F(EndOfProgram, NoArgumentFunctionsReadNone) {
    // This fixture does not come from Volume, so the volume functions in the list need an endpoint
    // set here.
    MemoryEndpoint endpoint;
    Marl::Media::SetVolumeEndpoint(&endpoint);
    for (const wchar_t* name :
         {L"DisplayOn", L"DisplayOff", L"RegisterStartup", L"UnregisterStartup", L"IsStartupRegistered",
          L"GetMasterVolume", L"IsMasterMuted", L"MasterMute", L"MasterUnmute", L"EmptyRecycleBin",
          L"SystemShutdown", L"SystemReboot", L"GetForegroundProductName", L"GetForegroundProcessName"})
        EXPECT_EQ(Outcome(std::wstring(name) + L"(1)"), Unclosed(name)) << testing::PrintToString(std::wstring(name));
    // The endpoint is a local variable; the seam must let go of it before the test returns.
    Marl::Media::SetVolumeEndpoint(nullptr);
}

// --- the foreground program ----------------------------------------------------

TEST_F(SystemActionsTest, NoReadableForegroundGivesEmptyNames) {
    actions.hasForeground = false;
    EXPECT_EQ(Eval(L"GetForegroundProductName()"), L"str ");
    EXPECT_EQ(Eval(L"GetForegroundProcessName()"), L"str ");
    // A process that is gone cannot be read: never this program's name.
    Marl::System::LaunchedProgram gone;
    // Starting a program and waiting for its end yields a process id that really existed but can
    // no longer be read.
    ASSERT_TRUE(Marl::System::StartProgram(Marl::System::ApplicationDirectory() + L"\\versioned_listed.exe", L"",
                                           gone));
    const unsigned id = gone.processId;
    Marl::System::WaitForProgramEnd(gone);
    // Now there is a foreground window but its process is gone, which is a different path from
    // having no window at all.
    actions.hasForeground = true;
    actions.foregroundProcess = id;
    EXPECT_EQ(Eval(L"GetForegroundProductName()"), L"str ");
    EXPECT_EQ(Eval(L"GetForegroundProcessName()"), L"str ");
}

TEST_F(SystemActionsTest, ForegroundProgramsNames) {
    Marl::System::LaunchedProgram listed;
    ASSERT_TRUE(Marl::System::StartProgram(Marl::System::ApplicationDirectory() + L"\\versioned_listed.exe",
                                           L"versioned_listed 20000", listed));
    actions.hasForeground = true;
    actions.foregroundProcess = listed.processId;
    // A process just created lists its modules only once it has started.
    for (int i = 0; i < 250 && Marl::System::ProcessPath(listed.processId).empty(); ++i) Sleep(20);
    // The loop above waits at most 250 times 20 ms, five seconds. If the path is still empty by
    // then, these checks fail and the test does not hang.
    EXPECT_EQ(Eval(L"GetForegroundProductName()"), L"str Moth Listed Product");
    EXPECT_EQ(Eval(L"GetForegroundProcessName()"), L"str versioned_listed.exe");
    // Ends the child by force, so that the wait below does not last until it finishes by itself.
    TerminateProcess(static_cast<HANDLE>(listed.process), 0);
    Marl::System::WaitForProgramEnd(listed);

    // A foreground window of this program gives its own names.
    actions.foregroundProcess = GetCurrentProcessId();
    Marl::System::FileVersionInfo own;
    // Without version information the expected product name is empty, so the check holds for a
    // test program with or without it.
    const std::wstring ownProduct =
        own.Load(Marl::System::ProcessModulePath(nullptr)) ? own.GetString(L"ProductName") : std::wstring();
    EXPECT_EQ(Text(L"GetForegroundProductName()"), ownProduct);
    EXPECT_EQ(Text(L"GetForegroundProcessName()"),
              Marl::Text::FileNameOfPath(Marl::System::ProcessModulePath(nullptr)));
}

// --- key strokes ----------------------------------------------------------------------

TEST_F(SystemActionsTest, KeyStrokesGoToTheSeam) {
    EXPECT_EQ(Eval(L"SendKeyEventToForegroundWindow()"), L"bool false");
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_EQ(Eval(L"SendKeyEventToForegroundWindow(\"NO_SUCH_KEY\")"), L"bool false");
    EXPECT_TRUE(actions.calls.empty());
    // The answer is false for sent and unsent keys alike; only the recorded calls tell them apart.
    EXPECT_EQ(Eval(L"SendKeyEventToForegroundWindow(\"CTRL V\")"), L"bool false");
    EXPECT_FALSE(actions.calls.empty());
    EXPECT_EQ(Outcome(L"SendKeyEventToForegroundWindow(\"A\", 1)"), Unclosed(L"SendKeyEventToForegroundWindow"));
}
