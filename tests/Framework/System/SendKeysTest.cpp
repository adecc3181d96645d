/*
 * Checks how a text of key names becomes keyboard and mouse inputs. Most cases put a
 * FakeSystemActions in place, which records inputs and pauses, and compare that record, often
 * through the short line Describe makes of it. The last case leaves the fake out, sends a real F13
 * to its own window and reads the messages that the window procedure stored in a KeyLog.
 */
#include "Framework/System/SendKeys.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeSystemActions.h"

using Marl::System::SendKeys;
using TestSupport::FakeSystemActions;

namespace {

// One line per seam call: "+X"/"-X" for a key press/release of code X (hex),
// "m:flags" for a mouse input, "[...]" around a batch, "pause N".
std::string Describe(const FakeSystemActions& actions) {
    std::string out;
    for (const auto& call : actions.calls) {
        if (!out.empty()) out += " ";
        if (call.kind == "pause") {
            // A pause has no inputs to list, so it is written here and the rest is skipped.
            out += "pause" + std::to_string(call.a);
            continue;
        }
        // Exactly one input is written bare; a call with none would show as "[]".
        bool batch = call.inputs.size() != 1;
        if (batch) out += "[";
        for (size_t i = 0; i < call.inputs.size(); ++i) {
            const INPUT& in = call.inputs[i];
            if (i) out += ",";
            char text[32];
            if (in.type == INPUT_MOUSE)
                snprintf(text, sizeof text, "m:%lx", static_cast<unsigned long>(in.mi.dwFlags));
            else
                snprintf(text, sizeof text, "%c%X", (in.ki.dwFlags & KEYEVENTF_KEYUP) ? '-' : '+', in.ki.wVk);
            out += text;
        }
        if (batch) out += "]";
    }
    return out;
}

// The row "ctrl v" shows the full course: 11 and 56 go down one at a time with a pause of 20 after
// each, then a single batch releases them in reverse order. A lone key needs neither pauses nor a
// batch. One unknown word, as in "A QWERTY", stops the whole text, so not even the A is sent.
TEST(SendKeys, SequencesAndModes) {
    struct Case {
        // PRESS or RELEASE in front limits the sending to that half, and both together act like
        // neither. Without a key after them nothing is sent. Doubled blanks between keys make no
        // difference.
        const wchar_t* text;
        // Counts inputs, not calls: "ctrl v" gives two presses and two releases, so 4, although
        // they go out in three sendings. Pauses add nothing.
        int result;
        const char* calls;
    } cases[] = {
        {L"ctrl v", 4, "+11 pause20 +56 pause20 [-56,-11]"},
        {L"CTRL V", 4, "+11 pause20 +56 pause20 [-56,-11]"},
        {L"A", 2, "+41 -41"},
        {L"SHIFT", 2, "+10 -10"},
        {L"PRESS SHIFT", 1, "+10"},
        {L"RELEASE SHIFT", 1, "-10"},
        {L"PRESS RELEASE A", 2, "+41 -41"},
        {L"A  B", 4, "+41 pause20 +42 pause20 [-42,-41]"},
        {L"SHIFT SHIFT", 4, "+10 pause20 +10 pause20 [-10,-10]"},
        {L"PRESS CTRL ALT DELETE", 3, "+11 pause20 +12 pause20 +2E pause20"},
        {L"LBUTTON", 2, "m:2 m:4"},
        {L"RBUTTON", 2, "m:8 m:10"},
        {L"MBUTTON", 2, "m:20 m:40"},
        {L"XBUTTON1", 2, "m:0 m:0"},
        {L"CANCEL", 2, "m:0 m:0"},
        {L"A QWERTY", 0, ""},
        {L"", 0, ""},
        {L"   ", 0, ""},
        {L"PRESS", 0, ""},
        {L"RELEASE", 0, ""},
        {L"PRESS RELEASE", 0, ""},
    };
    for (const Case& c : cases) {
        FakeSystemActions actions;
        EXPECT_EQ(SendKeys(c.text), c.result) << c.text;
        EXPECT_EQ(Describe(actions), c.calls);
    }
}

TEST(SendKeys, KeyRecordsCarryScanCodeAndExtendedFlag) {
    FakeSystemActions actions;
    SendKeys(L"A");
    ASSERT_EQ(actions.calls.size(), 2u);
    const INPUT& press = actions.calls[0].inputs[0];
    const INPUT& release = actions.calls[1].inputs[0];
    EXPECT_EQ(press.type, static_cast<DWORD>(INPUT_KEYBOARD));
    // The scan code depends on the keyboard layout, so it is looked up instead of written as a
    // number.
    EXPECT_EQ(press.ki.wScan, MapVirtualKeyW('A', MAPVK_VK_TO_VSC));
    // The extended flag is expected even for a plain letter.
    EXPECT_EQ(press.ki.dwFlags, static_cast<DWORD>(KEYEVENTF_EXTENDEDKEY));
    EXPECT_EQ(release.ki.dwFlags, static_cast<DWORD>(KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP));
    EXPECT_EQ(release.ki.wScan, press.ki.wScan);
    EXPECT_EQ(press.ki.time, 0u);
}

TEST(SendKeys, AnswersWhatTheSystemInserted) {
    class Blocked : public FakeSystemActions {
    public:
        // Still records the call, but claims that a single input was blocked and that one input of
        // a batch got through. For CTRL V the sum is 0 + 0 + 1 = 1.
        unsigned SendInput(const INPUT* inputs, unsigned count) override {
            FakeSystemActions::SendInput(inputs, count);
            return count > 1 ? 1 : 0;
        }
    } actions;
    EXPECT_EQ(SendKeys(L"CTRL V"), 1);
}

// The one real sending: a focused window of this test logs what it gets.
struct KeyLog {
    std::vector<std::pair<UINT, WPARAM>> messages;
};

LRESULT CALLBACK LoggingProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if ((message == WM_KEYDOWN || message == WM_KEYUP) && w == VK_F13) {
        auto* log = reinterpret_cast<KeyLog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // The window gets messages while it is being created, before the log's address is stored;
        // the pointer is null until then.
        if (log) log->messages.push_back({message, w});
    }
    return DefWindowProcW(window, message, w, l);
}

TEST(SendKeys, AFocusedWindowReceivesTheKeyDownAndUp) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = LoggingProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"LanternmothKeyLog";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"key log", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                                  200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    KeyLog log;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&log));
    // Keys go to the window in front when they arrive. The case runs alone,
    // but a window of Wine's may still come forward: then the keys land there
    // (F13 types nothing) and the round is tried again.
    MSG message;
    for (int attempt = 0; attempt < 10 && log.messages.size() < 2; ++attempt) {
        // Drops half a round, so a key down from one try is never paired with a key up from
        // another.
        log.messages.clear();
        SetForegroundWindow(window);
        SetFocus(window);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        // Without both foreground and focus the key would go elsewhere, so nothing is sent and the
        // try is used up.
        if (GetForegroundWindow() != window || GetFocus() != window) {
            Sleep(50);
            continue;
        }
        EXPECT_EQ(SendKeys(L"F13"), 2);
        // Waits up to about half a second for both messages, since the input arrives some time
        // after SendKeys returns.
        for (int round = 0; round < 50 && log.messages.size() < 2; ++round) {
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            if (log.messages.size() < 2) Sleep(10);
        }
    }
    // Destroyed before the checks, because a failing ASSERT leaves the function and the window
    // still points at the local log.
    DestroyWindow(window);
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0], std::make_pair(static_cast<UINT>(WM_KEYDOWN), static_cast<WPARAM>(VK_F13)));
    EXPECT_EQ(log.messages[1], std::make_pair(static_cast<UINT>(WM_KEYUP), static_cast<WPARAM>(VK_F13)));
}

}  // namespace
