#include "Source/GameComponent/ProcessManager.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "Framework/System/ApplicationDirectory.h"
#include "Framework/System/LaunchedProgram.h"
#include "support/WindowOrder.h"

using namespace Vorn::GameComponent;

namespace {

// Held for each delivery and each reading of the list, as a delivery can arrive while a test is
// looking at it.
std::mutex deliveredLock;
std::vector<std::wstring> delivered;

// Keeps the text of the first token, which Request sets to a label, so the list tells which
// program's code was delivered. Empty code is recorded as an empty text.
void RecordDelivery(CharacterObject* requester, const Vorn::Interpreter::TokenList& code) {
    std::lock_guard<std::mutex> lock(deliveredLock);
    delivered.push_back(code.empty() ? L"" : code[0].text);
}

// Returns a copy, so the caller can compare or sort it without holding the lock.
std::vector<std::wstring> Delivered() {
    std::lock_guard<std::mutex> lock(deliveredLock);
    return delivered;
}

// Only passed through to the delivery.
CharacterObject* const Asker = reinterpret_cast<CharacterObject*>(0x1000);

// The helper has to lie in the same directory as the test program.
std::wstring Tool() { return Marl::System::ApplicationDirectory() + L"\\wintool.exe"; }

// A null code leaves the request without code. The command line begins with a program name because
// by convention the first word is the program itself and the arguments follow it.
ProcessRequest Request(const std::wstring& arguments, const wchar_t* code, CharacterObject* requester = Asker) {
    ProcessRequest request;
    request.programPath = Tool();
    request.commandLine = L"wintool " + arguments;
    request.requester = requester;
    if (code != nullptr) request.code = {Vorn::Interpreter::MakeStringToken(code)};
    return request;
}

// Until the window shows: the system makes a window visible only at the end
// of its creation, and tear-down closes only a program's visible window.
HWND WaitForWindow(const wchar_t* title) {
    // 500 tries with 20 ms between them give about ten seconds before null is returned.
    for (int i = 0; i < 500; ++i) {
        HWND w = FindWindowW(L"STATIC", title);
        if (w != nullptr && IsWindowVisible(w)) return w;
        Sleep(20);
    }
    return nullptr;
}

// True as soon as the manager counts no programs, false after about ten seconds. Tests call it
// before they read the deliveries of programs that end by themselves.
bool WaitUntilEmpty(ProcessManager& manager) {
    for (int i = 0; i < 500; ++i) {
        if (manager.Count() == 0) return true;
        Sleep(20);
    }
    return false;
}

class ProcessManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        delivered.clear();
        SetProgramEndDelivery(&RecordDelivery);
    }
    // Takes the delivery function out again, so nothing is recorded between tests.
    void TearDown() override { SetProgramEndDelivery(nullptr); }
};

}  // namespace

TEST_F(ProcessManagerTest, RefusedAndFailedStartsRunNoCode) {
    ProcessManager manager;
    // Three ways to fail: no program path, code without a requester, and a file that does not
    // exist. Each carries its own label, so a wrong delivery would show which one it came from.
    ProcessRequest empty = Request(L"", L"a");
    empty.programPath.clear();
    manager.Launch(std::move(empty));
    manager.Launch(Request(L"", L"b", nullptr));  // code but nobody to tell
    ProcessRequest missing = Request(L"", L"c");
    missing.programPath = Marl::System::ApplicationDirectory() + L"\\no such program.exe";
    manager.Launch(std::move(missing));
    EXPECT_TRUE(WaitUntilEmpty(manager));
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(ProcessManagerTest, AProgramsEndHandsItsCodeToTheRequester) {
    ProcessManager manager;
    manager.Launch(Request(L"", L"ended"));  // the tool ends at once (usage)
    EXPECT_TRUE(WaitUntilEmpty(manager));
    EXPECT_EQ(Delivered(), std::vector<std::wstring>{L"ended"});
}

TEST_F(ProcessManagerTest, LaunchesDoNotWaitAndTearDownClosesEveryProgram) {
    {
        ProcessManager manager;
        manager.Launch(Request(L"window lm-one 60000", L"one"));
        manager.Launch(Request(L"window lm-two 60000", L"two"));
        EXPECT_NE(WaitForWindow(L"lm-one"), nullptr);
        EXPECT_NE(WaitForWindow(L"lm-two"), nullptr);
        EXPECT_EQ(manager.Count(), 2u);
        // Both programs are still running, so no code may have been delivered yet.
        EXPECT_TRUE(Delivered().empty());
        // A bound far above a loaded machine's close time: both must end.
        manager.CloseAll(60000);
    }
    std::vector<std::wstring> ends = Delivered();
    // The two programs may end in either order, so the labels are sorted before comparing.
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (std::vector<std::wstring>{L"one", L"two"}));
    EXPECT_EQ(FindWindowW(L"STATIC", L"lm-one"), nullptr);
}

// The program also has a hidden helper window above its own: raising and
// closing reach the visible one.
TEST_F(ProcessManagerTest, RaisingShowsAProgramsWindowWithoutLeavingItTopmost) {
    ProcessManager manager;
    manager.Launch(Request(L"window lm-raise 60000 hidden", L"r"));
    HWND window = WaitForWindow(L"lm-raise");
    ASSERT_NE(window, nullptr);
    HWND other = CreateWindowExW(0, L"STATIC", L"lm-other", WS_POPUP | WS_VISIBLE, 0, 0, 5, 5, nullptr, nullptr,
                                 nullptr, nullptr);
    manager.RaiseWindows();
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_TRUE(TestSupport::InFrontOf(window, other));
    // Were the request sent to the helper, the program would run on.
    manager.CloseAll();
    EXPECT_EQ(manager.Count(), 0u);
    EXPECT_EQ(Delivered(), std::vector<std::wstring>{L"r"});
    DestroyWindow(other);
}

TEST_F(ProcessManagerTest, AWaitedLaunchAnswersWhetherTheProcessWasCreated) {
    ProcessManager manager;
    // With a wait given, Launch answers whether the process was created, not whether it has ended.
    // The code is still delivered later, as the last check shows.
    EXPECT_TRUE(manager.Launch(Request(L"", L"made"), 10000));
    ProcessRequest missing = Request(L"", L"lost");
    missing.programPath = Marl::System::ApplicationDirectory() + L"\\no such program.exe";
    EXPECT_FALSE(manager.Launch(std::move(missing), 10000));
    // A refused request answers false just like a program that could not be started.
    EXPECT_FALSE(manager.Launch(Request(L"", L"refused", nullptr), 10000));
    EXPECT_TRUE(WaitUntilEmpty(manager));
    EXPECT_EQ(Delivered(), std::vector<std::wstring>{L"made"});
}

TEST_F(ProcessManagerTest, AProgramThatIgnoresTheCloseRequestIsCutOffAfterTheBound) {
    ProcessManager manager;
    manager.Launch(Request(L"window lm-deaf 3000 deaf", L"late"));
    ASSERT_NE(WaitForWindow(L"lm-deaf"), nullptr);
    DWORD start = GetTickCount();
    manager.CloseAll(300);
    // The bound of 300 ms leaves room for a slow machine but stays under the 3000 the program is
    // given, so CloseAll cannot have waited for its natural end. The unsigned difference holds
    // even if the tick count wraps.
    EXPECT_LT(GetTickCount() - start, 2500u);
    EXPECT_EQ(manager.Count(), 0u);
    // The program ends on its own later; its code goes nowhere.
    for (int i = 0; i < 300 && FindWindowW(L"STATIC", L"lm-deaf") != nullptr; ++i) Sleep(20);
    // The window is gone by now or the loop gave up after some six seconds. This pause gives a
    // late delivery time to arrive before the list is checked.
    Sleep(300);
    EXPECT_TRUE(Delivered().empty());
}
