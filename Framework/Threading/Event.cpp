/*
 * Wraps a Win32 auto-reset event: a wait that succeeds clears the signal again, so one Set lets
 * one waiter through.
 */
#include "Framework/Threading/Event.h"

#include <windows.h>

namespace Marl::Threading {

Event::Event() : handle_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

Event::~Event() {
    if (handle_ != nullptr) CloseHandle(handle_);
}

bool Event::Set() { return SetEvent(handle_) != FALSE; }
bool Event::Reset() { return ResetEvent(handle_) != FALSE; }

int Event::Wait(int milliseconds) {
    // Any negative time becomes INFINITE; 0 tests the state and returns at once.
    DWORD timeout = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
    switch (WaitForSingleObject(handle_, timeout)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED: return 0;
    case WAIT_TIMEOUT: return 1;
    default: return 2;
    }
}

}  // namespace Marl::Threading
