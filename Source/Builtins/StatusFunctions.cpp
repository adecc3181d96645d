#include "Source/Builtins/StatusFunctions.h"

#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::ScriptEngine;
using Interpreter::Value;

Value* IgnoreOneArgument(ScriptEngine& engine) {
    if (engine.CurrentTokenKind() != Interpreter::SEP_CLOSE_PAREN) engine.Evaluate(true);
    return engine.MakeNumValue(0);
}

void RegisterStatusFunctions() {
    Interpreter::RegisterBuiltin(L"GetCPUStatus", IgnoreOneArgument);
}

}  // namespace Vorn::Builtins
