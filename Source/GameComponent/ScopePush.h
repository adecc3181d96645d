#pragma once

namespace Vorn::Interpreter {
class ScriptEngine;
class ParamScope;
}  // namespace Vorn::Interpreter

namespace Vorn::GameComponent {

// Pushes a script object's own scope on the engine's chain for the length
// of a Start, Update or check, and pops it on every way out, so that a
// script error leaves the chain as it was.
class ScopePush {
public:
    ScopePush(Interpreter::ScriptEngine& engine, Interpreter::ParamScope& scope);
    ~ScopePush();
    ScopePush(const ScopePush&) = delete;
    ScopePush& operator=(const ScopePush&) = delete;

private:
    Interpreter::ScriptEngine& engine_;
};

}  // namespace Vorn::GameComponent
