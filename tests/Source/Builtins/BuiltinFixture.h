#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/TokenList.h"

namespace BuiltinsTest {

// Expression -> expected outcome.
struct Expectation {
    const wchar_t* expression;
    const wchar_t* expected;
};

// An engine that evaluates real script text (tokenized as definition files
// are) with every family of built-ins registered.
class BuiltinFixture : public testing::Test {
protected:
    static void SetUpTestSuite();

    // "num 4", "str a", "bool true", "empty": the result of one expression.
    std::wstring Eval(const std::wstring& text);
    // The number, or text, of the result.
    double Number(const std::wstring& text);
    std::wstring Text(const std::wstring& text);
    // The message the evaluation raises, or "(none)".
    std::wstring EvalError(const std::wstring& text);
    // The result's description, or the message when the evaluation raises.
    std::wstring Outcome(const std::wstring& text);
    // Checks each expression's outcome; a failure names the expression.
    template <std::size_t N>
    void ExpectOutcomes(const Expectation (&cases)[N]) {
        for (const Expectation& c : cases)
            EXPECT_EQ(Outcome(c.expression), c.expected) << testing::PrintToString(std::wstring(c.expression));
    }
    // The message of a call to that built-in whose ')' is missing.
    static std::wstring Unclosed(const std::wstring& name) {
        return L"呼び出された命令" + name + L"が')'で閉じられていません。";
    }
    // Runs the lines as one statement list.
    void Run(const std::vector<std::wstring>& lines);

    Vorn::Interpreter::ScriptEngine engine;
    std::deque<Vorn::Interpreter::TokenList> kept;
    std::deque<std::vector<Vorn::Interpreter::TokenList>> runs;
};

}  // namespace BuiltinsTest
