/*
 * Builds a chain of four scopes on an engine and follows lookups along it, then checks that each
 * push links a scope to a parent and each pop restores the earlier link. Scopes are linked by
 * plain pointers, so the tests compare addresses, and much of the checking concerns keeping those
 * links free of loops and leftovers.
 */
#include "Source/Interpreter/ParamScope.h"

#include <gtest/gtest.h>

#include "Source/Interpreter/ScriptEngine.h"

using namespace Vorn::Interpreter;

namespace {
// codeInit -> order -> obj -> global, with obj's children box and target.
struct Chain : testing::Test {
    // The engine is declared last and so destroyed first, while the scopes it was given still
    // exist.
    ParamScope global{L"global"}, obj{L"obj"}, box{L"box"}, target{L"target"}, order{L"order"}, codeInit{L"codeInit"};
    ScriptEngine engine;
    void SetUp() override {
        obj.AddChild(&box);
        obj.AddChild(&target);
        global.SetNumber(L"MouseX", 12);
        obj.SetNumber(L"X", 1);
        order.SetNumber(L"X", 2);
        // Push order makes the chain: each scope gets the previously current one as its parent,
        // and the last one pushed is where lookups start.
        engine.PushScope(global);
        engine.PushScope(obj);
        engine.PushScope(order);
        engine.PushScope(codeInit);
    }
};
}  // namespace

TEST_F(Chain, FindAlongTheChain) {
    EXPECT_EQ(codeInit.Find(L"MouseX").number, 12);
    // The nearest entry wins: 2 from order hides 1 from obj.
    EXPECT_EQ(codeInit.Find(L"X").number, 2);
    EXPECT_EQ(codeInit.Find(L"Nothing").kind, INVALID);
    EXPECT_EQ(codeInit.FindLocal(L"X").kind, INVALID);
    EXPECT_EQ(order.FindLocal(L"X").number, 2);
    // box was not pushed itself; it is reached as a child of obj, which is on the chain.
    // FindChild, by contrast, does not look at parents.
    EXPECT_EQ(codeInit.FindScope(L"box"), &box);
    EXPECT_EQ(codeInit.FindScope(L"codeInit"), &codeInit);
    EXPECT_EQ(codeInit.FindScope(L"global"), &global);
    EXPECT_EQ(codeInit.FindScope(L"nothing"), nullptr);
    EXPECT_EQ(obj.FindChild(L"target"), &target);
    EXPECT_EQ(obj.FindChild(L"global"), nullptr);
    EXPECT_EQ(codeInit.FindScope(L"Box"), nullptr);  // names are case-sensitive
}

TEST_F(Chain, SetOverwritesAndNumbersGetSixDecimals) {
    global.SetNumber(L"MouseX", 2);
    EXPECT_EQ(global.FindLocal(L"MouseX").text, L"2.000000");
    global.SetString(L"MouseX", L"left");
    EXPECT_EQ(global.FindLocal(L"MouseX").kind, STRING);
    EXPECT_EQ(global.FindLocal(L"MouseX").text, L"left");
    // Setting a name again replaces its entry even when the type changes.
    EXPECT_EQ(global.Entries().size(), 1u);
    // A number over a string, the same number again, then its negative zero.
    struct Step {
        double value;
        const wchar_t* text;
    } steps[] = {{2, L"2.000000"}, {2, L"2.000000"}, {0.0, L"0.000000"}, {-0.0, L"-0.000000"}, {-1.5, L"-1.500000"}};
    for (const Step& step : steps) {
        global.SetNumber(L"MouseX", step.value);
        EXPECT_EQ(global.FindLocal(L"MouseX").kind, NUMBER) << step.value;
        // 0.0 and -0.0 compare equal here, so only the text check below tells them apart. Skipping
        // a write because the number is unchanged would leave the old sign in the text.
        EXPECT_EQ(global.FindLocal(L"MouseX").number, step.value);
        EXPECT_EQ(global.FindLocal(L"MouseX").text, step.text);
    }
}

TEST_F(Chain, PopUndoesItsPush) {
    EXPECT_EQ(codeInit.Parent(), &order);
    engine.PopScope();
    EXPECT_EQ(engine.CurrentScope(), &order);
    // A popped scope that had no parent before its push goes back to having none.
    EXPECT_EQ(codeInit.Parent(), nullptr);
    engine.PopScope();
    engine.PopScope();
    engine.PopScope();
    EXPECT_EQ(engine.CurrentScope(), nullptr);
    EXPECT_EQ(obj.Parent(), nullptr);
}

TEST_F(Chain, PushingAScopeAlreadyOnTheChainMakesNoLoop) {
    // Taking codeInit as the new parent would close the loop obj, codeInit, order, obj. The parent
    // therefore stays global and only the current scope changes.
    engine.PushScope(obj);
    EXPECT_EQ(engine.CurrentScope(), &obj);
    EXPECT_EQ(obj.Parent(), &global);
    EXPECT_EQ(obj.Find(L"Nothing").kind, INVALID);  // would loop for ever
    EXPECT_EQ(obj.FindScope(L"nothing"), nullptr);
    engine.PushScope(obj);  // the current scope itself
    EXPECT_EQ(obj.Parent(), &global);
    // Two pops match the two repeated pushes, including the one that changed nothing visible, and
    // the original chain is intact again.
    engine.PopScope();
    engine.PopScope();
    EXPECT_EQ(engine.CurrentScope(), &codeInit);
    EXPECT_EQ(codeInit.Parent(), &order);
    EXPECT_EQ(order.Parent(), &obj);
    EXPECT_EQ(obj.Parent(), &global);
}

TEST_F(Chain, APushElsewhereIsUndoneByItsPop) {
    // A scope pushed under another chain gets its old parent back.
    ParamScope local(L"local");
    engine.PushScope(local);
    engine.PopScope();
    ParamScope other(L"other");
    engine.SetCurrentScope(&other);
    engine.PushScope(order);
    // While pushed here, order hangs under other and cannot see the global entries. The pop has to
    // restore obj as its parent, not null, or the first chain would stay cut.
    EXPECT_EQ(order.Parent(), &other);
    EXPECT_EQ(order.Find(L"MouseX").kind, INVALID);
    engine.PopScope();
    EXPECT_EQ(order.Parent(), &obj);
    EXPECT_EQ(engine.CurrentScope(), &other);
}

TEST(ParamScope, MoveTakesEverythingAndLeavesNoParent) {
    ParamScope parent(L"p"), child(L"c");
    ParamScope source(L"s");
    source.SetParent(&parent);
    source.AddChild(&child);
    source.SetNumber(L"a", 1);
    ParamScope moved(std::move(source));
    EXPECT_EQ(moved.Name(), L"s");
    EXPECT_EQ(moved.Parent(), &parent);
    EXPECT_EQ(moved.FindChild(L"c"), &child);
    EXPECT_EQ(moved.FindLocal(L"a").number, 1);
    // The source gives up its parent link, so only the moved scope still hangs on the chain.
    EXPECT_EQ(source.Parent(), nullptr);
}
