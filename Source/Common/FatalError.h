#pragma once
#include <string>

namespace Vorn::Common {

// Shows a script or data error in a box captioned "Error" and ends the
// process with exit code 0. Does not return.
[[noreturn]] void ShowFatalError(const std::wstring& message);

// Where a fatal error goes. The program always uses the real one; tests
// install a handler that records the message and throws instead.
class FatalErrorHandler {
public:
    virtual ~FatalErrorHandler() = default;
    [[noreturn]] virtual void Fail(const std::wstring& message) = 0;
};
void SetFatalErrorHandler(FatalErrorHandler* handler);

}  // namespace Vorn::Common
