#include "Source/Interpreter/VariableTable.h"

#include <gtest/gtest.h>

#include "Source/Interpreter/FuncObjectValue.h"
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "ScriptFixture.h"

using namespace Vorn::Interpreter;
using InterpreterTest::Describe;
using InterpreterTest::Words;

TEST(VariableTable, DeclareMakesWritableZeroValues) {
    VariableTable table;
    struct Case {
        const wchar_t* name;
        int type;
        const wchar_t* value;
    } cases[] = {
        {L"$n", 1, L"num 0"}, {L"$s", 2, L"str "}, {L"$b", 3, L"bool false"}, {L"$f", 4, L"rec "},
    };
    for (const Case& c : cases) {
        Value* value = table.Declare(c.name, c.type);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->TypeId(), c.type);
        EXPECT_FALSE(value->IsReadOnly());
        EXPECT_EQ(Describe(value), c.value);
        // Declare hands out the stored object itself, so a change through either pointer is seen
        // by both.
        EXPECT_EQ(table.Find(c.name), value);
    }
    // A new record reference has weight 1, the neutral value for the multiplications that scale
    // it.
    EXPECT_EQ(static_cast<FuncObjectValue*>(table.Find(L"$f"))->Weight(), 1.0);
    // Types 1 to 4 can be declared. 0 and 5 lie just outside and give null, and the check below
    // makes sure that no entry is left behind.
    EXPECT_EQ(table.Declare(L"$x", 0), nullptr);
    EXPECT_EQ(table.Declare(L"$x", 5), nullptr);
    EXPECT_EQ(table.Find(L"$x"), nullptr);
}

TEST(VariableTable, RedeclaringKeepsTheExistingValue) {
    VariableTable table;
    Value* first = table.Declare(L"$n", 1);
    // Null means the name is taken, whether the type matches or not; a caller that wants the
    // existing value has to use Find.
    EXPECT_EQ(table.Declare(L"$n", 1), nullptr);
    EXPECT_EQ(table.Declare(L"$n", 2), nullptr);
    EXPECT_EQ(table.Find(L"$n"), first);
    table.Clear();
    EXPECT_EQ(table.Find(L"$n"), nullptr);
    EXPECT_TRUE(table.Empty());
}

namespace {
class RecordReferences : public InterpreterTest::ScriptFixture {};
}  // namespace

// Multiplying returns a new value with the scaled weight. Had $f * 3 changed the variable itself,
// its weight would be 3 and the second expression would give 3 * 3 * 2 = 18 and not 6.
TEST_F(RecordReferences, WeightingAVariableLeavesItsWeight) {
    auto* variable = static_cast<FuncObjectValue*>(engine.Variables().Declare(L"$f", FuncObjectType));
    Value* weighted = engine.EvaluateSetting(Keep(L"$f * 3"));
    ASSERT_EQ(weighted->TypeId(), FuncObjectType);
    EXPECT_NE(weighted, variable);
    // Read before the next evaluation, because that one resets the pools that results are made in.
    EXPECT_EQ(static_cast<FuncObjectValue*>(weighted)->Weight(), 3.0);
    EXPECT_EQ(variable->Weight(), 1.0);
    Value* twice = engine.EvaluateSetting(Keep(L"$f * 3 * 2"));
    EXPECT_EQ(static_cast<FuncObjectValue*>(twice)->Weight(), 6.0);
    EXPECT_EQ(variable->Weight(), 1.0);
}

// Neither variable refers to a record. A reference accepts only another reference in an
// assignment, and unlike for the other types even ! raises.
TEST_F(RecordReferences, OperatorsAndConversionsWithoutARecord) {
    engine.Variables().Declare(L"$f", FuncObjectType);
    engine.Variables().Declare(L"$g", FuncObjectType);
    EXPECT_EQ(EvalError(L"$f = 1"), L"不正な値が設定されています。");
    EXPECT_EQ(EvalError(L"$f + 1"), L"不正な値が設定されています。");
    EXPECT_EQ(EvalError(L"! $f"), L"不正な演算が行われました。");
    EXPECT_EQ(EvalError(L"UNARY_MINUS $f"), L"不正な演算が行われました。");
    EXPECT_EQ(Eval(L"$f = $g * 2"), L"rec ");
    // The assignment takes over the weight as well: $g has 1, times 2 gives 2.
    EXPECT_EQ(static_cast<FuncObjectValue*>(engine.Variables().Find(L"$f"))->Weight(), 2.0);
    Value* f = engine.Variables().Find(L"$f");
    EXPECT_EQ(f->ToInt(), 0);
    EXPECT_EQ(f->ToNumber(), 0.0);
    EXPECT_FALSE(f->ToBool());
    try {
        // Assign is called directly here and raises although the variable is writable; the quotes
        // in the message are empty because the value has no text.
        f->Assign(engine, *f);
        // Without this the test would pass if nothing was raised.
        FAIL();
    } catch (const ScriptException& error) {
        EXPECT_EQ(error.Message(), L"''には代入できません。");
    }
    try {
        // The plain value has its own message, since it has no type that could be assigned to.
        EmptyValue.Assign(engine, *f);
        FAIL();
    } catch (const ScriptException& error) {
        EXPECT_EQ(error.Message(), L"型が無い値に代入処理が行われました。");
    }
}

TEST_F(RecordReferences, ConversionsOfThePlainValue) {
    // 0 is the type number that Declare refuses, so no variable can have it.
    EXPECT_EQ(EmptyValue.TypeId(), 0);
    EXPECT_EQ(EmptyValue.ToInt(), 0);
    EXPECT_EQ(EmptyValue.ToNumber(), 0.0);
    EXPECT_EQ(EmptyValue.ToString(), L"");
    EXPECT_FALSE(EmptyValue.ToBool());
}

TEST_F(RecordReferences, VariableReadsFollowTheTokenAndTheTable) {
    Run({L"number $a = 1", L"number $b = 2"});
    // The list is held locally, not through Keep, because its token is edited in place between the
    // evaluations.
    TokenList list = Words(L"$a");
    EXPECT_EQ(Describe(engine.EvaluateSetting(list)), L"num 1");
    // The same token, now naming another variable.
    list[0].text = L"$b";
    // A result remembered for the token from the first evaluation would still give 1 here.
    EXPECT_EQ(Describe(engine.EvaluateSetting(list)), L"num 2");
    list[0].text = L"$nothing";
    EXPECT_EQ(EvalError(L"$nothing"), L"変数'$nothing'が見つかりません。");
    // EvalError above builds a new list from its words; this evaluates the edited list, whose
    // token was read successfully before.
    EXPECT_THROW(engine.EvaluateSetting(list), ScriptException);
    // A cleared table's values are gone, also for tokens read before.
    list[0].text = L"$a";
    EXPECT_EQ(Describe(engine.EvaluateSetting(list)), L"num 1");
    engine.Variables().Clear();
    EXPECT_THROW(engine.EvaluateSetting(list), ScriptException);
    // The name now belongs to a new value of another type, so the same token must give empty text
    // and not the former number.
    engine.Variables().Declare(L"$a", StringType);
    EXPECT_EQ(Describe(engine.EvaluateSetting(list)), L"str ");
}

TEST_F(RecordReferences, VariablesBelongToTheirEngine) {
    ScriptEngine other;
    ScriptEngine bare;
    Run({L"number $v = 1"});
    other.RunStatements({Words(L"string $v = \"s\"")});
    TokenList list = Words(L"$v + 1");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Describe(engine.EvaluateSetting(list)), L"num 2");
        EXPECT_EQ(Describe(other.EvaluateSetting(list)), L"str s1");
        try {
            bare.EvaluateSetting(list);
            ADD_FAILURE() << "no message";
        } catch (const ScriptException& error) {
            EXPECT_EQ(error.Message(), L"変数'$v'が見つかりません。");
        }
    }
}

TEST_F(RecordReferences, AVariableDeclaredLaterIsFoundByAStatementThatMissedIt) {
    const TokenList& late = Keep(L"$late + 1");
    EXPECT_EQ(Outcome(late), L"変数'$late'が見つかりません。");
    Run({L"number $late = 2"});
    EXPECT_EQ(Outcome(late), L"num 3");
    // An initial value may read the variable it declares: it exists, as 0.
    const std::vector<TokenList> count = {Words(L"number $n = $n + 1")};
    engine.RunStatements(count);
    engine.RunStatements(count);
    EXPECT_EQ(Variable(L"$n"), L"num 2");
    // A parameter of the same name is another thing.
    ParamScope scope(L"local");
    scope.SetNumber(L"n", 40);
    engine.PushScope(scope);
    EXPECT_EQ(Outcome(Keep(L"n + $n")), L"num 42");
    engine.PopScope();
}
