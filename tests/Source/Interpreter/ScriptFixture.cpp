/*
 * Turns what the engine returns, stores or raises into short strings that tests can compare. Words
 * are cut into token lists, which are stored in the fixture before the engine reads them. The
 * error variants wrap Eval and Run and catch only ScriptException, so another exception type still
 * fails the test. Variables live on in the engine, so a later run sees what an earlier one
 * assigned.
 */
#include "ScriptFixture.h"

#include <cwchar>

using namespace Vorn::Interpreter;

namespace InterpreterTest {

std::wstring Describe(const Value* value) {
    switch (value->TypeId()) {
    case NumberType: {
        wchar_t buffer[64];
        // Fifteen significant digits hide rounding in the last bits, and whole numbers print
        // without a fraction: 4.0 gives "num 4".
        std::swprintf(buffer, 64, L"num %.15g", value->ToNumber());
        return buffer;
    }
    case StringType: return L"str " + value->ToString();
    case BoolType: return value->ToBool() ? L"bool true" : L"bool false";
    case FuncObjectType: return L"rec " + value->ToString();
    default: return L"empty";
    }
}

// Every list is taken as evaluated once before, so that the tests reach the
// code the engine keeps for a list from its first evaluation on.
// ExpressionCodeTest compares that code with the token-by-token evaluation.
const TokenList& ScriptFixture::Keep(const std::wstring& words) {
    // Growing a deque at its end leaves references to its elements valid, so lists returned
    // earlier stay usable.
    kept.push_back(Words(words));
    kept.back().MarkEvaluated();
    return kept.back();
}

std::wstring ScriptFixture::Eval(const std::wstring& words) { return Describe(engine.EvaluateSetting(Keep(words))); }

void ScriptFixture::Run(const std::vector<std::wstring>& statements) {
    std::vector<TokenList> lists;
    for (const std::wstring& s : statements) {
        lists.push_back(Words(s));
        lists.back().MarkEvaluated();
    }
    runs.push_back(std::move(lists));
    engine.RunStatements(runs.back());
}

std::wstring ScriptFixture::EvalError(const std::wstring& words) {
    try {
        Eval(words);
    } catch (const ScriptException& error) {
        return error.Message();
    }
    return L"(none)";
}

std::wstring ScriptFixture::RunError(const std::vector<std::wstring>& statements) {
    try {
        Run(statements);
    } catch (const ScriptException& error) {
        return error.Message();
    }
    return L"(none)";
}

std::wstring ScriptFixture::Outcome(const TokenList& list) {
    try {
        return Describe(engine.EvaluateSetting(list));
    } catch (const ScriptException& error) {
        return error.Message();
    }
}

std::wstring ScriptFixture::Variable(const std::wstring& name) {
    Value* value = engine.Variables().Find(name);
    return value != nullptr ? Describe(value) : L"(missing)";
}

}  // namespace InterpreterTest
