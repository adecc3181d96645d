#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Words.h"

namespace InterpreterTest {

// "num 4", "str a1", "bool true", "empty": a value's type and content.
std::wstring Describe(const Vorn::Interpreter::Value* value);

// An engine and the statements it has been given, kept alive for the test.
class ScriptFixture : public testing::Test {
protected:
    explicit ScriptFixture(std::size_t poolCapacity = Vorn::Interpreter::ScriptEngine::DefaultPoolCapacity)
        : engine(poolCapacity) {}

    const Vorn::Interpreter::TokenList& Keep(const std::wstring& words);
    // Evaluates the words as one setting; the description of the result.
    std::wstring Eval(const std::wstring& words);
    // Runs each string as one statement of a single run.
    void Run(const std::vector<std::wstring>& statements);
    // The message the evaluation or run raises, or "(none)".
    std::wstring EvalError(const std::wstring& words);
    std::wstring RunError(const std::vector<std::wstring>& statements);
    // Evaluates this very list again: the description, or the message raised.
    std::wstring Outcome(const Vorn::Interpreter::TokenList& list);
    std::wstring Variable(const std::wstring& name);

    Vorn::Interpreter::ScriptEngine engine;
    std::deque<Vorn::Interpreter::TokenList> kept;
    std::deque<std::vector<Vorn::Interpreter::TokenList>> runs;
};

}  // namespace InterpreterTest
