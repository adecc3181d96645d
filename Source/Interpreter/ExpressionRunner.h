#pragma once
#include <cstddef>

#include "Source/Interpreter/ExpressionCode.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::Interpreter {

class ScriptEngine;
class Value;

// Evaluates an expression from its code: the operands and operators in the
// order the code gives them, the values on a stack of its own. What the
// evaluation does, makes and raises is what evaluating the same tokens one
// by one does.
class ExpressionRunner {
public:
    static Value* Run(ScriptEngine& engine, const TokenList& tokens, const ExpressionCode& code, bool stopAtComma);

private:
    [[gnu::noinline]] static Value* GoOnByTokens(ScriptEngine& engine, const TokenList& tokens,
                                                 const ExpressionCode& code, const ExpressionCode::Step& step,
                                                 bool stopAtComma, Value* const* stack, std::size_t size);
};

}  // namespace Vorn::Interpreter
