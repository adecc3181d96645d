#pragma once

namespace Vorn::Interpreter {
class ScriptEngine;
class Value;
}  // namespace Vorn::Interpreter

namespace Vorn::Builtins {

// Evaluates at most one argument, discards it and gives number 0: the whole
// of GetCPUStatus, and shared with a speech switch that takes no effect.
Interpreter::Value* IgnoreOneArgument(Interpreter::ScriptEngine& engine);

// GetMemoryStatus and GetCPUStatus.
void RegisterStatusFunctions();

}  // namespace Vorn::Builtins
