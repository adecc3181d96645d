/*
 * Ties a scope to a block's lifetime: the constructor pushes it, and the destructor pops even
 * during an exception.
 */
#include "Source/GameComponent/ScopePush.h"

#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::GameComponent {

ScopePush::ScopePush(Interpreter::ScriptEngine& engine, Interpreter::ParamScope& scope) : engine_(engine) {
    engine_.PushScope(scope);
}

ScopePush::~ScopePush() { engine_.PopScope(); }

}  // namespace Vorn::GameComponent
