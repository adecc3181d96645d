#pragma once
#include <exception>
#include <string>

namespace Vorn::Common {

// Shows a script or data error in a box captioned "Error" and ends the
// process with exit code 0. Does not return.
[[noreturn]] void ShowFatalError(const std::wstring& message);

// The same for any exception: a script error shows its own message, a
// failed allocation or a too long text OutOfMemoryMessage, anything else
// UnexpectedErrorMessage.
[[noreturn]] void ShowFatalErrorFor(std::exception_ptr error);
std::wstring FatalMessageOf(std::exception_ptr error);

inline constexpr const wchar_t* OutOfMemoryMessage = L"メモリが足りません。";
inline constexpr const wchar_t* UnexpectedErrorMessage = L"予期しないエラーが発生しました。";

// Where a fatal error goes. The program always uses the real one; tests
// install a handler that records the message and throws instead.
class FatalErrorHandler {
public:
    virtual ~FatalErrorHandler() = default;
    [[noreturn]] virtual void Fail(const std::wstring& message) = 0;
};
void SetFatalErrorHandler(FatalErrorHandler* handler);

}  // namespace Vorn::Common
