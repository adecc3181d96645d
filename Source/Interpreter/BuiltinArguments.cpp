/*
 * Reads a built-in's arguments one at a time from the engine's cursor, with two flags tracking
 * whether the comma is still to be taken.
 */
#include "Source/Interpreter/BuiltinArguments.h"

#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Interpreter {

bool BuiltinArguments::None() const { return engine_.CurrentTokenKind() == SEP_CLOSE_PAREN; }

bool BuiltinArguments::More() {
    if (None()) return false;
    BeforeArgument();
    // The comma is now behind the cursor, so the next read must not ask for it again.
    separatorTaken_ = true;
    return true;
}

void BuiltinArguments::BeforeArgument() {
    if (first_) {
        // The first argument follows the opening parenthesis, so there is no comma to take.
        first_ = false;
        return;
    }
    if (separatorTaken_) {
        separatorTaken_ = false;
        return;
    }
    engine_.ExpectArgumentSeparator(name_);
}

Value* BuiltinArguments::Read() {
    BeforeArgument();
    return engine_.Evaluate(true);
}

int BuiltinArguments::Int() { return Read()->ToInt(); }
double BuiltinArguments::Number() { return Read()->ToNumber(); }
std::wstring BuiltinArguments::Text() { return Read()->ToString(); }
bool BuiltinArguments::Truth() { return Read()->ToBool(); }

TokenList BuiltinArguments::Code() {
    BeforeArgument();
    return engine_.CaptureArgumentTokens();
}

}  // namespace Vorn::Interpreter
