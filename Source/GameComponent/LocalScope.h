#pragma once
#include <string>

#include "Source/GameComponent/ScopePush.h"
#include "Source/Interpreter/ParamScope.h"

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// A throw-away scope "local" pushed on the engine's chain for as long as the
// object lives; whatever is evaluated in it leaves no trace in the scopes
// below. Popped on every way out.
class LocalScope {
public:
    explicit LocalScope(Interpreter::ScriptEngine& engine);
    LocalScope(const LocalScope&) = delete;
    LocalScope& operator=(const LocalScope&) = delete;
    Interpreter::ParamScope& Scope() { return scope_; }

private:
    Interpreter::ParamScope scope_;
    ScopePush push_;
};

// Config key 2 (BalloonName) as text, read in a local scope.
std::wstring EvaluateTextInLocalScope(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
// Config key 3 (CallType) as an integer, read in a local scope in which
// NORMAL, WAIT and FORCE are defined first.
int EvaluateCallTypeInLocalScope(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);

}  // namespace Vorn::GameComponent
