/*
 * Empties the calling thread's message queue without waiting for more, so that tests can deliver
 * posted messages and detect a pending quit.
 */
#include "MessagePump.h"

#include <windows.h>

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

}  // namespace GuiTest
