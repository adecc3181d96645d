#include "Framework/Gui/WindowThread.h"

#include <windows.h>

#include <atomic>
#include <exception>

namespace Marl::Gui {

namespace {

// The service's own window class: the message number clashes with nobody's.
constexpr UINT RunWorkMessage = WM_APP + 1;
const wchar_t* const ServiceClassName = L"MarlWindowCalls";

std::atomic<HWND> serviceWindow{nullptr};
std::atomic<DWORD> serviceThread{0};

struct Work {
    const std::function<void()>* run;
    bool ran = false;
    std::exception_ptr failure;
};

// Nothing may leave a window procedure: a failure goes back to the asker.
void Perform(Work& work) {
    work.ran = true;
    try {
        (*work.run)();
    } catch (...) {
        work.failure = std::current_exception();
    }
}

LRESULT CALLBACK ServiceProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == RunWorkMessage && lParam != 0) {
        Perform(*reinterpret_cast<Work*>(lParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool ServeWindowCalls() {
    if (serviceWindow != nullptr) return false;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    type.lpfnWndProc = &ServiceProcedure;
    type.hInstance = instance;
    type.lpszClassName = ServiceClassName;
    // A second service of the process finds the class made already.
    if (RegisterClassExW(&type) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    HWND window = CreateWindowExW(0, ServiceClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (window == nullptr) return false;
    serviceThread = GetCurrentThreadId();
    serviceWindow = window;
    return true;
}

void StopServingWindowCalls() {
    HWND window = serviceWindow.exchange(nullptr);
    serviceThread = 0;
    if (window != nullptr) DestroyWindow(window);
}

void RunOnWindowThread(const std::function<void()>& run) {
    HWND window = serviceWindow;
    if (window == nullptr || serviceThread == GetCurrentThreadId()) {
        run();
        return;
    }
    Work work{&run};
    SendMessageW(window, RunWorkMessage, 0, reinterpret_cast<LPARAM>(&work));
    if (!work.ran) {
        run();
        return;
    }
    if (work.failure) std::rethrow_exception(work.failure);
}

}  // namespace Marl::Gui
