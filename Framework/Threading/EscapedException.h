#pragma once
#include <exception>

namespace Marl::Threading {

// An exception that program code let escape into one of the framework's
// entry points: a window or timer procedure, a thread's body. The system's
// frames above them cannot pass it on, so each entry point catches it and
// hands it to the one handler the program installs. The handler may end
// the process; when it returns, the entry point answers as if the call had
// done nothing more.
using EscapedExceptionHandler = void (*)(std::exception_ptr escaped);
void SetEscapedExceptionHandler(EscapedExceptionHandler handler);

// Inside a catch block at an entry point: the handler takes the exception
// being handled. Without a handler the process ends as for any uncaught
// exception.
void HandleEscapedException();

}  // namespace Marl::Threading
