/*
 * Tokenizes script text and evaluates it on the fixture's engine, returning the result as a
 * description, a number or a text. Token lists are stored in the fixture's deques before they are
 * evaluated, so they live as long as the test and keep their addresses when more are added.
 * EvalError and Outcome turn a ScriptException into its message; other exceptions pass through and
 * fail the test.
 */
#include "BuiltinFixture.h"

#include "Source/Builtins/BuiltinFamilies.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/ScriptFixture.h"
#include "Source/Script/ScriptLexer.h"

using namespace Vorn::Interpreter;

namespace BuiltinsTest {

void BuiltinFixture::SetUpTestSuite() { Vorn::Builtins::RegisterBuiltinFamilies(); }

std::wstring BuiltinFixture::Eval(const std::wstring& text) {
    kept.push_back(Vorn::Script::ScriptLexer::Tokenize(text));
    return InterpreterTest::Describe(engine.EvaluateSetting(kept.back()));
}

double BuiltinFixture::Number(const std::wstring& text) {
    kept.push_back(Vorn::Script::ScriptLexer::Tokenize(text));
    return engine.EvaluateSetting(kept.back())->ToNumber();
}

std::wstring BuiltinFixture::Text(const std::wstring& text) {
    kept.push_back(Vorn::Script::ScriptLexer::Tokenize(text));
    return engine.EvaluateSetting(kept.back())->ToString();
}

std::wstring BuiltinFixture::EvalError(const std::wstring& text) {
    try {
        Eval(text);
    } catch (const ScriptException& error) {
        return error.Message();
    }
    // Stands for an evaluation that raised nothing, so a test can tell that from an empty message.
    return L"(none)";
}

std::wstring BuiltinFixture::Outcome(const std::wstring& text) {
    try {
        return Eval(text);
    } catch (const ScriptException& error) {
        return error.Message();
    }
}

void BuiltinFixture::Run(const std::vector<std::wstring>& lines) {
    std::vector<TokenList> statements;
    // All lines are tokenized before the first one runs.
    for (const std::wstring& line : lines) statements.push_back(Vorn::Script::ScriptLexer::Tokenize(line));
    runs.push_back(std::move(statements));
    engine.RunStatements(runs.back());
}

}  // namespace BuiltinsTest
