// Record references and weighted picks on a registry built from definition text.
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/RecordKind.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/RecordSchema.h"
#include "Source/Script/ScriptNormaliser.h"
#include "Source/Script/ScriptParser.h"
#include "support/ThrowingFatalErrors.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;
using namespace Vorn::Script;

namespace {

// Records a, b and c, and an order whose Config keys hold the lists picked
// from (names resolve to record references only in Config values).
const std::vector<std::wstring> Definitions = {
    L"<FUNC_MOTION_REG>", L"<SET_CONFIG>", L"FuncName = a", L"</SET_CONFIG>", L"</FUNC_MOTION_REG>",
    L"<FUNC_MOTION_REG>", L"<SET_CONFIG>", L"FuncName = b", L"</SET_CONFIG>", L"</FUNC_MOTION_REG>",
    L"<FUNC_MOTION_REG>", L"<SET_CONFIG>", L"FuncName = c", L"</SET_CONFIG>", L"</FUNC_MOTION_REG>",
    L"<FUNC_ORDER_REG>", L"<SET_CONFIG>", L"FuncName = walk", L"FuncListExit = a, b * 3",
    L"FuncListHide = a * 0, b", L"FuncListRegion = a * 0, b * 0", L"ListHitArea = x, c",
    L"ListHitEvent = \"text\", 5, c", L"CallBalloonList = walk * 3", L"ListConditionEvent = b",
    L"</SET_CONFIG>", L"</FUNC_ORDER_REG>",
};

// A builtin receives only the engine, so the list reaches TestPick through this pointer. It has to
// be set before a script calls TestPick, which dereferences it straight away.
const TokenList* pickList = nullptr;
Value* TestPick(ScriptEngine& engine) { return engine.MakeStrValue(engine.PickWeightedFuncName(*pickList)); }

class RecordPicks : public ScriptFixture {
protected:
    static void SetUpTestSuite() { RegisterBuiltin(L"TestPick", TestPick); }
    // Build has to come before FreeTree, and the tests read the registry only after the tree is
    // gone, so the records must not lean on its nodes.
    void SetUp() override {
        ScriptParser parser;
        parser.Parse(NormaliseScriptLines(Definitions));
        registry.Build(parser.Root());
        parser.FreeTree();
        engine.SetRegistry(&registry);
        ASSERT_EQ(registry.Count(), 4);
    }
    // The key becomes a slot number for the kind of record that walk is. Callers hold the list by
    // reference or address, so it is good only while the registry stands.
    const TokenList& Setting(const std::wstring& key) {
        const ScriptRecord& order = registry.FindByName(L"walk");
        return order.ConfigSlot(ConfigSlotOf(order.Kind(), key));
    }
    // How often each name was picked in n picks.
    std::map<std::wstring, int> Picks(const TokenList& list, int n) {
        std::map<std::wstring, int> counts;
        for (int i = 0; i < n; ++i) ++counts[engine.PickWeightedFuncName(list)];
        return counts;
    }

    std::wstring PickError(const std::wstring& key) {
        try {
            engine.PickWeightedFuncName(Setting(key));
        } catch (const ScriptException& error) {
            return error.Message();
        }
        return L"(none)";
    }

    RecordRegistry registry;
};
}  // namespace

TEST_F(RecordPicks, ReferencesConvertToTheRecord) {
    Value* b = engine.EvaluateSetting(Setting(L"ListConditionEvent"));
    ASSERT_EQ(b->TypeId(), FuncObjectType);
    EXPECT_EQ(b->ToString(), L"b");
    EXPECT_EQ(b->ToInt(), registry.FindByName(L"b").Index());
    EXPECT_EQ(b->ToNumber(), registry.FindByName(L"b").Index());
    EXPECT_TRUE(b->ToBool());
    EXPECT_EQ(static_cast<FuncObjectValue*>(b)->Weight(), 1.0);
    // A pooled reference takes the weight in place.
    Value* walk = engine.EvaluateSetting(Setting(L"CallBalloonList"));
    EXPECT_EQ(walk->ToString(), L"walk");
    EXPECT_EQ(static_cast<FuncObjectValue*>(walk)->Weight(), 3.0);
}

TEST_F(RecordPicks, WeightsDecideTheChoice) {
    std::map<std::wstring, int> counts = Picks(Setting(L"FuncListExit"), 4000);
    EXPECT_EQ(counts[L"a"] + counts[L"b"], 4000);
    // a weighs 1 and b weighs 3, so b is expected 4000 * 3 / 4 = 3000 times. The standard
    // deviation is about 27, which puts both bounds more than seven deviations away.
    EXPECT_GT(counts[L"b"], 2800);  // three in four, far beyond chance either way
    EXPECT_LT(counts[L"b"], 3200);
    EXPECT_EQ(Picks(Setting(L"FuncListHide"), 200)[L"b"], 200);
    // When the weights add up to 0, or the list is empty as in the next line, there is nothing to
    // choose and the name is empty.
    EXPECT_EQ(Picks(Setting(L"FuncListRegion"), 50)[L""], 50);
    EXPECT_EQ(engine.PickWeightedFuncName(TokenList()), L"");
}

TEST_F(RecordPicks, NamesThatAreNoRecordsAreParameters) {
    // No scope: x yields nothing, so c is the only choice.
    EXPECT_EQ(Picks(Setting(L"ListHitArea"), 50)[L"c"], 50);
    EXPECT_EQ(Picks(Setting(L"ListHitEvent"), 50)[L"c"], 50);
    ParamScope scope(L"local");
    engine.PushScope(scope);
    EXPECT_EQ(PickError(L"ListHitArea"), L"不正な値 'x' が設定されています。");
    // The engine sees a change made after the push, so it works on this very scope. x now yields
    // 4, which is no record, and c is again the only choice.
    scope.SetNumber(L"x", 4);
    EXPECT_EQ(Picks(Setting(L"ListHitArea"), 50)[L"c"], 50);
    engine.PopScope();
}

TEST_F(RecordPicks, WeightingARecordVariableLeavesTheVariableAlone) {
    auto* variable = static_cast<FuncObjectValue*>(engine.Variables().Declare(L"$v", FuncObjectType));
    // $v = b, written as tokens: only Config values hold record references.
    const TokenList& assign = kept.emplace_back(TokenList{Token(VARIABLE, L"$v"), Token(OP_ASSIGN, L"="),
                                                          Token(FUNC_BLOCK, L"b", registry.FindByName(L"b").Index())});
    engine.EvaluateSetting(assign);
    EXPECT_EQ(variable->ToString(), L"b");
    const TokenList& list = kept.emplace_back(TokenList{Token(VARIABLE, L"$v"), Token(OP_MULTIPLY, L"*"),
                                                        Token(NUMBER, L"0", 0.0)});
    // The weight 0 belongs to the product, not to $v. Were it written into the variable, the plain
    // $v below would weigh 0 as well and yield an empty name.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine.PickWeightedFuncName(list), L"");
    EXPECT_EQ(variable->Weight(), 1.0);
    const TokenList& plain = kept.emplace_back(TokenList{Token(VARIABLE, L"$v")});
    EXPECT_EQ(engine.PickWeightedFuncName(plain), L"b");
}

TEST_F(RecordPicks, PickInTheMiddleOfAStatementGivesItBack) {
    pickList = &Setting(L"FuncListHide");
    // a weighs 0, so TestPick gives b between x1 and y2. The pick evaluates another list while
    // this statement is half read, so the engine has to come back to the same place with its
    // partial result intact.
    Run({L"string $s = \"<\" + [ \"x\" + 1 ] + TestPick ( ) + [ \"y\" + 2 ] + \">\""});
    EXPECT_EQ(Variable(L"$s"), L"str <x1by2>");
}

TEST_F(RecordPicks, AReferenceThatCannotBeMadeIsShownAtOnce) {
    TestSupport::ThrowingFatalErrors fatalErrors;
    ScriptEngine small(2);
    small.SetRegistry(&registry);
    std::wstring shown;
    try {
        // Two pool places are too few for this list. The error has to leave the pick as an
        // exception; were it swallowed there, shown would stay empty.
        small.PickWeightedFuncName(Setting(L"FuncListExit"));
    } catch (const ScriptException& error) {
        shown = error.Message();
    }
    EXPECT_EQ(shown, L"許容量を超えた式があります。");
}

TEST_F(RecordPicks, AReferenceOutsideTheRegistryHasNoRecord) {
    // With four records, -1 and 4 lie just outside the range. 1e20 fits no int, and converting
    // such a double is undefined in C++, so the range has to be checked before the conversion.
    for (double index : {-1.0, 4.0, 1e20, -1e20}) {
        const TokenList& list = kept.emplace_back(TokenList{Token(FUNC_BLOCK, L"far", index)});
        Value* value = engine.EvaluateSetting(list);
        ASSERT_EQ(value->TypeId(), FuncObjectType);
        EXPECT_EQ(static_cast<FuncObjectValue*>(value)->Record(), nullptr) << index;
        EXPECT_EQ(value->ToString(), L"");
        EXPECT_FALSE(value->ToBool());
    }
    ScriptEngine alone;
    const TokenList& first =
        kept.emplace_back(TokenList{Token(FUNC_BLOCK, L"a", registry.FindByName(L"a").Index())});
    // Without a registry even a good index finds no record. The same list then gives a in the
    // other engine, so its first evaluation must not tie it to one engine.
    EXPECT_EQ(static_cast<FuncObjectValue*>(alone.EvaluateSetting(first))->Record(), nullptr);
    EXPECT_EQ(engine.EvaluateSetting(first)->ToString(), L"a");
}
