#pragma once
#include <string>

#include "Source/Interpreter/TokenList.h"

namespace Vorn::Interpreter {

class ScriptEngine;
class Value;

// How a built-in reads its own arguments from the statement, with the cursor
// on the token after "(". Each read evaluates one argument up to the "," or
// ")" that ends it; every read but the first takes the "," before it under
// the handler's registered name, so a missing required argument raises the
// syntax message. Arguments never read stay unevaluated and the call then
// fails on its closing parenthesis.
class BuiltinArguments {
public:
    BuiltinArguments(ScriptEngine& engine, const wchar_t* name) : engine_(engine), name_(name) {}

    // The no-argument rule: ")" right after "(".
    bool None() const;
    // Before an optional argument: false on ")" (the rest take their
    // defaults); otherwise the "," is taken and the argument can be read.
    bool More();

    Value* Read();
    int Int();
    double Number();
    std::wstring Text();
    bool Truth();
    // Code kept for later, its $variables replaced by their values now.
    TokenList Code();

    ScriptEngine& Engine() const { return engine_; }
    const wchar_t* Name() const { return name_; }

private:
    void BeforeArgument();

    ScriptEngine& engine_;
    const wchar_t* name_;
    bool first_ = true;
    bool separatorTaken_ = false;
};

}  // namespace Vorn::Interpreter
