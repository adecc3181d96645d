/*
 * Evaluates single Config slots inside a temporary scope that lasts only for the call.
 */
#include "Source/GameComponent/LocalScope.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"

namespace Vorn::GameComponent {

// scope_ is declared before push_, so it exists when pushed and outlives push_ on destruction;
// swapping the members would break both.
LocalScope::LocalScope(Interpreter::ScriptEngine& engine) : scope_(L"local"), push_(engine, scope_) {}

std::wstring EvaluateTextInLocalScope(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record) {
    LocalScope local(engine);
    return ReadConfigText(engine, record, 2);
}

int EvaluateCallTypeInLocalScope(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record) {
    LocalScope local(engine);
    return ReadConfigNamedInt(engine, record, 3, CallTypeName());
}

}  // namespace Vorn::GameComponent
