#include "Source/Application.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "Framework/Threading/Event.h"

#include "support/TempFolder.h"

using TestSupport::TempFolder;

TEST(ListDataEntries, AFolderAndAPackageOfOneNameGiveOneEntry) {
    TempFolder data;
    data.MakeFolder(L"Alice");
    data.WriteFile(L"Alice.vrn", "");
    data.WriteFile(L"Bob.VRN", "");
    data.WriteFile(L"notes.txt", "");
    data.WriteFile(L"Carol.vrn", "");
    std::vector<std::wstring> names = Vorn::ListDataEntries(data.Path());
    EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()), (std::set<std::wstring>{L"Alice", L"Carol"}));
    EXPECT_EQ(names.size(), 2u);
}

TEST(ListDataEntries, KeepsOnlyTheFirst255) {
    TempFolder data;
    for (int i = 0; i < 300; ++i) data.MakeFolder(L"c" + std::to_wstring(i));
    EXPECT_EQ(Vorn::ListDataEntries(data.Path()).size(), 255u);
}

TEST(ListDataEntries, AMissingFolderGivesNothing) {
    TempFolder data;
    EXPECT_TRUE(Vorn::ListDataEntries(data / L"missing").empty());
}

namespace {

// Frames that end at the stop request, but only after one window call to
// this thread, made once the stop has been asked for: the join has to serve
// it.
class FramesInAWindowCall : public Marl::Threading::Thread {
public:
    explicit FramesInAWindowCall(HWND w) : window(w) {}
    void Run() override {
        WaitForStop(-1);
        SendMessageW(window, WM_NULL, 0, 0);
        ++scriptsAfterStop;
    }
    HWND window;
    std::atomic<int> scriptsAfterStop{0};
};

// Frames stuck in a script that ignores the stop until the test lets go.
class StuckFrames : public Marl::Threading::Thread {
public:
    void Run() override { release.Wait(-1); }
    Marl::Threading::Event release;
};

}  // namespace

TEST(StopFramesAndSave, SavesOnceTheFramesHaveStopped) {
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    FramesInAWindowCall frames(window);
    ASSERT_TRUE(frames.Start());
    int saves = 0;
    int scriptsWhenSaved = -1;
    EXPECT_TRUE(Vorn::StopFramesAndSave(frames, 10000, [&] {
        ++saves;
        scriptsWhenSaved = frames.scriptsAfterStop;
    }));
    EXPECT_EQ(saves, 1);
    // The body had finished before anything was written.
    EXPECT_EQ(scriptsWhenSaved, 1);
    EXPECT_FALSE(frames.IsBusy());
    DestroyWindow(window);
}

TEST(StopFramesAndSave, SavesNothingWhileAScriptMayStillRun) {
    StuckFrames frames;
    ASSERT_TRUE(frames.Start());
    int saves = 0;
    EXPECT_FALSE(Vorn::StopFramesAndSave(frames, 50, [&] { ++saves; }));
    EXPECT_EQ(saves, 0);
    frames.release.Set();
    EXPECT_TRUE(frames.Join());
}

TEST(StopFramesAndSave, FramesNeverStartedAreStoppedAlready) {
    StuckFrames frames;
    int saves = 0;
    EXPECT_TRUE(Vorn::StopFramesAndSave(frames, 0, [&] { ++saves; }));
    EXPECT_EQ(saves, 1);
}
