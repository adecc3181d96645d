#include "MessagePump.h"

#include <windows.h>

#include <atomic>
#include <thread>

namespace GuiTest {

std::optional<int> DrainMessages() {
    std::optional<int> quit;
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quit = static_cast<int>(msg.wParam);
            // Draining goes on after a quit; a later one would replace its code.
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return quit;
}

void RunWhileDraining(const std::function<void()>& work, unsigned pauseMs) {
    std::atomic<bool> done{false};
    std::thread other([&] {
        work();
        done = true;
    });
    while (!done) {
        DrainMessages();
        Sleep(pauseMs);
    }
    other.join();
}

}  // namespace GuiTest
