#include "Framework/Threading/EscapedException.h"

#include <atomic>

namespace Marl::Threading {

namespace {
std::atomic<EscapedExceptionHandler> installedHandler{nullptr};
}

void SetEscapedExceptionHandler(EscapedExceptionHandler handler) { installedHandler = handler; }

void HandleEscapedException() {
    EscapedExceptionHandler handler = installedHandler;
    if (handler == nullptr) std::terminate();
    handler(std::current_exception());
}

}  // namespace Marl::Threading
