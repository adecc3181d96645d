#include "Framework/Gui/MessageLoop.h"

#include <windows.h>
#include <clocale>
#include <map>
#include <mutex>

#include "Framework/Gui/WindowsWindow.h"
#include "Framework/Threading/EscapedException.h"

namespace Marl::Gui {

std::atomic<bool> MessageLoopActive{true};

int RunMessageLoop() {
    // The user's locale for text and characters; numbers keep "." so that
    // scripts, saved values and settings files read and write them alike.
    _wsetlocale(LC_ALL, L"");
    _wsetlocale(LC_NUMERIC, L"C");
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        if (!MessageLoopActive) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void PostQuit(int exitCode) { PostQuitMessage(exitCode); }

static BOOL CALLBACK CollectTitle(HWND window, LPARAM list) {
    std::wstring title = WindowText(window);
    if (!title.empty()) reinterpret_cast<WindowTitleList*>(list)->push_back(title);
    // TRUE keeps the enumeration going, even past untitled windows.
    return TRUE;
}

WindowTitleList::WindowTitleList() { EnumWindows(&CollectTitle, reinterpret_cast<LPARAM>(this)); }

int ShowMessageBox(const std::wstring& text, const std::wstring& caption, unsigned flags) {
    return MessageBoxW(nullptr, text.c_str(), caption.c_str(), flags);
}

namespace {
std::mutex timerMutex;
std::map<UINT_PTR, void (*)()> timerProcedures;

void CALLBACK TimerThunk(HWND, UINT, UINT_PTR id, DWORD) {
    void (*procedure)() = nullptr;
    {
        std::lock_guard<std::mutex> guard(timerMutex);
        auto found = timerProcedures.find(id);
        if (found != timerProcedures.end()) procedure = found->second;
    }
    if (procedure == nullptr) return;
    try {
        procedure();
    } catch (...) {
        Marl::Threading::HandleEscapedException();
    }
}
}  // namespace

bool StartThreadTimer(unsigned milliseconds, void (*procedure)()) {
    UINT_PTR id = SetTimer(nullptr, 0, milliseconds, &TimerThunk);
    if (id == 0) return false;
    std::lock_guard<std::mutex> guard(timerMutex);
    // The timer fires only through this thread's loop, so the entry is in place before its first
    // call.
    timerProcedures[id] = procedure;
    return true;
}

void BringWindowToForeground(void* window) { SetForegroundWindow(static_cast<HWND>(window)); }

bool PostToWindow(void* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    return window != nullptr && PostMessageW(static_cast<HWND>(window), message, static_cast<WPARAM>(wParam),
                                             static_cast<LPARAM>(lParam)) != 0;
}

}  // namespace Marl::Gui
