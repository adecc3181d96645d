/*
 * Answers script queries about memory, while the processor query is a stub that gives 0.
 */
#include "Source/Builtins/StatusFunctions.h"

#include <cstdint>

#include "Framework/System/MemoryFigures.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::ScriptEngine;
using Interpreter::Value;

Value* IgnoreOneArgument(ScriptEngine& engine) {
    // A closing parenthesis means that no argument was passed. Otherwise one is evaluated, which
    // moves the engine past it and lets its side effects happen.
    if (engine.CurrentTokenKind() != Interpreter::SEP_CLOSE_PAREN) engine.Evaluate(true);
    return engine.MakeNumValue(0);
}

namespace {

// Without a key, or with one the figures do not know, the memory load.
Value* GetMemoryStatus(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"GetMemoryStatus");
    const std::wstring key = args.None() ? std::wstring() : args.Text();
    // Held in 32 unsigned bits, so a script never receives a negative figure or one above
    // 4294967295.
    const auto figure = static_cast<std::uint32_t>(Marl::System::MemoryStatusValue(key));
    return engine.MakeNumValue(figure);
}

}  // namespace

void RegisterStatusFunctions() {
    Interpreter::RegisterBuiltin(L"GetMemoryStatus", GetMemoryStatus);
    Interpreter::RegisterBuiltin(L"GetCPUStatus", IgnoreOneArgument);
}

}  // namespace Vorn::Builtins
