#pragma once
#include "Framework/Threading/CriticalSection.h"

namespace Marl::Gui {
class Widget;
}

namespace Vorn::GameComponent {

// Input heard on the user-interface thread, waiting for the frame thread.
struct ViewEvent {
    enum Kind { Cursor = 0, ButtonDown = 1, ButtonUp = 2, MenuCommand = 3, MenuPopup = 4, MenuRequestRecord = 5 };

    int kind = Cursor;
    Marl::Gui::Widget* sender = nullptr;
    unsigned message = 0;
    unsigned wParam = 0;
    int lParam = 0;
    // In the sender's client coordinates (screen ones for a menu request).
    int x = 0;
    int y = 0;
};

// Guards the event queues of all views.
extern Marl::Threading::CriticalSection ViewEventLock;

}  // namespace Vorn::GameComponent
