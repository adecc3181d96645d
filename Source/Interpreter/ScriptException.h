#pragma once
#include <string>
#include <utility>

namespace Vorn::Interpreter {

// The one error of the script language: a script or data fault with the
// message the user is shown. Thrown by value, caught by reference.
class ScriptException {
public:
    explicit ScriptException(std::wstring message) : message_(std::move(message)) {}
    const std::wstring& Message() const { return message_; }

private:
    std::wstring message_;
};

}  // namespace Vorn::Interpreter
