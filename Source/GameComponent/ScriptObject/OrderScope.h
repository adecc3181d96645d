#pragma once
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::GameComponent {

// Pushes a script object's own scope for one Start, Update or check and
// pops it on every way out, so that a script error leaves the chain as it was.
class OrderScopePush {
public:
    OrderScopePush(Interpreter::ScriptEngine& engine, Interpreter::ParamScope& scope) : engine_(engine) {
        engine_.PushScope(scope);
    }
    ~OrderScopePush() { engine_.PopScope(); }
    OrderScopePush(const OrderScopePush&) = delete;
    OrderScopePush& operator=(const OrderScopePush&) = delete;

private:
    Interpreter::ScriptEngine& engine_;
};

}  // namespace Vorn::GameComponent
