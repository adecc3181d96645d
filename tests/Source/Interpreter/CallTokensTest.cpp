/*
 * Compares the token lists MakeCallTokens builds for no, one or two arguments with their expected
 * layout, then evaluates such lists to show that a handler can read the arguments back.
 */
#include "Source/Interpreter/CallTokens.h"

#include <gtest/gtest.h>

#include <string>

#include "ScriptFixture.h"
#include "Source/Interpreter/BuiltinTable.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {
// "kind:text" of each token, space-separated.
std::wstring Shape(const TokenList& tokens) {
    std::wstring shape;
    for (const Token& token : tokens) {
        if (!shape.empty()) shape += L" ";
        // The kind is written as its enum number, so renumbering the token kinds changes the
        // expected strings.
        shape += std::to_wstring(token.kind) + L":" + token.text;
    }
    return shape;
}

// Finds out how many arguments it has by looking for the closing parenthesis before the first and
// again after it. Only when more follows does it ask for the separator.
Value* TestJoin(ScriptEngine& engine) {
    if (engine.CurrentTokenKind() == SEP_CLOSE_PAREN) return engine.MakeStrValue(L"none");
    std::wstring text = engine.Evaluate(true)->ToString();
    if (engine.CurrentTokenKind() == SEP_CLOSE_PAREN) return engine.MakeStrValue(text);
    engine.ExpectArgumentSeparator(L"TestJoin");
    return engine.MakeStrValue(text + L"+" + engine.Evaluate(true)->ToString());
}

class CallTokens : public ScriptFixture {
protected:
    static void SetUpTestSuite() { RegisterBuiltin(L"TestJoin", TestJoin); }
};
}  // namespace

TEST_F(CallTokens, ShapesOfAQueuedCall) {
    EXPECT_EQ(Shape(MakeCallTokens(L"Show")), L"0:Show 55:( 56:)");
    const TokenList one = MakeCallTokens(L"SetX", MakeNumberToken(12.5));
    EXPECT_EQ(Shape(one), L"0:SetX 55:( 1:12.500000 56:)");
    EXPECT_EQ(one[2].number, 12.5);
    const TokenList two = MakeCallTokens(L"SetBalloonFrameNum", MakeStringToken(L"#bal00"), MakeNumberToken(-3));
    EXPECT_EQ(Shape(two), L"0:SetBalloonFrameNum 55:( 2:#bal00 53:, 1:-3.000000 56:)");
    // A string token carries 0 as its number.
    EXPECT_EQ(two[2].number, 0);
}

TEST_F(CallTokens, AQueuedCallRunsAsAStatement) {
    EXPECT_EQ(Describe(engine.EvaluateSetting(MakeCallTokens(L"TestJoin"))), L"str none");
    // Number to text drops the fraction, so 7.9 reads as 7.
    EXPECT_EQ(Describe(engine.EvaluateSetting(MakeCallTokens(L"TestJoin", MakeNumberToken(7.9)))), L"str 7");
    EXPECT_EQ(Describe(engine.EvaluateSetting(
                  MakeCallTokens(L"TestJoin", MakeStringToken(L"a b"), MakeNumberToken(2)))),
              L"str a b+2");
}
