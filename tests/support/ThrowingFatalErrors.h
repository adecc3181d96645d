#pragma once
#include <string>

#include "Source/Common/FatalError.h"

namespace TestSupport {

// What a fatal error throws while ThrowingFatalErrors is installed.
struct FatalShown {
    std::wstring message;
};

// While it lives, a fatal error unwinds with its message instead of ending
// the process.
class ThrowingFatalErrors : public Vorn::Common::FatalErrorHandler {
public:
    ThrowingFatalErrors() { Vorn::Common::SetFatalErrorHandler(this); }
    ~ThrowingFatalErrors() override { Vorn::Common::SetFatalErrorHandler(nullptr); }
    ThrowingFatalErrors(const ThrowingFatalErrors&) = delete;
    ThrowingFatalErrors& operator=(const ThrowingFatalErrors&) = delete;

    [[noreturn]] void Fail(const std::wstring& message) override { throw FatalShown{message}; }
};

}  // namespace TestSupport
