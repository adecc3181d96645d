#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Marl::Gui {

// Cleared (with PostQuitMessage) to end the message loop from any thread.
extern std::atomic<bool> MessageLoopActive;

// Switches the runtime to the user's locale (but for numbers, which keep
// the "C" locale's "."), then pumps messages until
// WM_QUIT or until MessageLoopActive is found cleared; returns the wParam of
// the last message fetched.
int RunMessageLoop();

// Posts WM_QUIT to the calling thread's queue.
void PostQuit(int exitCode);

// The non-empty titles of all top-level windows, in enumeration order.
class WindowTitleList : public std::vector<std::wstring> {
public:
    WindowTitleList();
};

// A message box owned by no window; answers the button pressed.
int ShowMessageBox(const std::wstring& text, const std::wstring& caption, unsigned flags);
constexpr unsigned MessageBoxOk = 0x0;
constexpr unsigned MessageBoxStopIcon = 0x10;

// A timer of the calling thread (no window); its procedure runs inside that
// thread's message loop.
bool StartThreadTimer(unsigned milliseconds, void (*procedure)());

// Brings a top-level window to the foreground.
void BringWindowToForeground(void* window);

// Posts a message to a window of any thread; false when it could not.
bool PostToWindow(void* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

}  // namespace Marl::Gui
