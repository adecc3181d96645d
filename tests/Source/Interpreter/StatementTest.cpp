/*
 * Checks how the engine runs lists of statements: branches, declarations, return, errors and
 * repeated runs. Most tests append letters to the string variable $log, so its text shows which
 * statements ran and in what order. A test uses one engine throughout, and its variables last from
 * run to run, while open ifs and the return flag must not. Token lists are also edited between
 * runs to check that the engine follows their present content.
 */
#include <gtest/gtest.h>

#include "ScriptFixture.h"

using namespace InterpreterTest;
using namespace Vorn::Interpreter;

namespace {
using Lines = std::vector<std::wstring>;

class Statements : public ScriptFixture {
protected:
    void SetUp() override { Run({L"string $log"}); }
    // The branches a run took, each statement appending its letter.
    std::wstring Trace(const Lines& lines) {
        // $log is emptied in a run of its own, so the result holds only what the given lines
        // append, even when an earlier run failed halfway.
        Run({L"$log = \"\""});
        Run(lines);
        return engine.Variables().Find(L"$log")->ToString();
    }
};
}  // namespace

TEST_F(Statements, IfElseifElseChoosesOneBranch) {
    struct Case {
        Lines lines;
        const wchar_t* trace;
    } cases[] = {
        {{L"if ( 1 )", L"$log += \"a\"", L"else", L"$log += \"b\"", L"endif", L"$log += \"z\""}, L"az"},
        {{L"if ( 0 )", L"$log += \"a\"", L"else", L"$log += \"b\"", L"endif"}, L"b"},
        {{L"if ( 0 )", L"$log += \"a\"", L"elseif ( 1 )", L"$log += \"b\"", L"else", L"$log += \"c\"", L"endif"}, L"b"},
        {{L"if ( 0 )", L"$log += \"a\"", L"elseif ( 0 )", L"$log += \"b\"", L"else", L"$log += \"c\"", L"endif"}, L"c"},
        {{L"if ( 1 )", L"$log += \"a\"", L"elseif ( 1 )", L"$log += \"b\"", L"else", L"$log += \"c\"", L"endif"}, L"a"},
        {{L"if ( 0 )", L"elseif ( 1 )", L"$log += \"b\"", L"elseif ( 1 )", L"$log += \"c\"", L"endif"}, L"b"},
        // A nested if inside a skipped branch runs nothing and keeps the outer level.
        {{L"if ( 0 )", L"if ( 1 )", L"$log += \"x\"", L"elseif ( 1 )", L"$log += \"y\"", L"else", L"$log += \"w\"", L"endif",
          L"$log += \"a\"", L"else", L"$log += \"b\"", L"endif"},
         L"b"},
        {{L"if ( 1 )", L"if ( 0 )", L"$log += \"x\"", L"else", L"$log += \"y\"", L"endif", L"$log += \"a\"", L"else",
          L"if ( 1 )", L"$log += \"q\"", L"endif", L"$log += \"b\"", L"endif", L"$log += \"z\""},
         L"yaz"},
        // Conditions of skipped elseifs are not evaluated: $missing would raise.
        {{L"if ( 1 )", L"$log += \"a\"", L"elseif ( $missing )", L"endif"}, L"a"},
        {{L"if ( 0 )", L"if ( $missing )", L"endif", L"endif", L"$log += \"z\""}, L"z"},
        // else and endif ignore what follows them.
        {{L"if ( 0 )", L"else junk +", L"$log += \"e\"", L"endif junk"}, L"e"},
        // An unclosed if is dropped at the end of the run.
        {{L"if ( 0 )", L"$log += \"a\""}, L""},
    };
    for (const Case& c : cases) EXPECT_EQ(Trace(c.lines), c.trace) << testing::PrintToString(c.lines);
    // The last case leaves its if open, so this shows that the end of a run drops the level
    // without an endif.
    EXPECT_TRUE(engine.IfLevels().empty());
}

TEST_F(Statements, IfMessages) {
    struct Case {
        Lines lines;
        const wchar_t* message;
    } cases[] = {
        {{L"if 1"}, L"if 文の記述が不正です。"},
        {{L"if ( 1 ) x"}, L"if 文の記述が不正です。"},
        {{L"if ( 1 , 2 )"}, L"if 文が')'で閉じられていません。"},
        {{L"if ( 1"}, L"if 文が')'で閉じられていません。"},
        {{L"if ( 0 )", L"elseif 1"}, L"elseif 文の記述が不正です。"},
        {{L"if ( 0 )", L"elseif ( 1 ) 2"}, L"elseif 文の記述が不正です。"},
        {{L"if ( 0 )", L"elseif ( 1 , 2 )"}, L"elseif 文が')'で閉じられていません。"},
        {{L"elseif ( 1 )"}, L"'elseif' に対応する 'if' が必要です。"},
        {{L"else"}, L"'else' に対応する 'if' が必要です。"},
        {{L"endif"}, L"'endif' に対応する 'if' が必要です。"},
        {{L"if ( 1 )", L"endif", L"endif"}, L"'endif' に対応する 'if' が必要です。"},
    };
    // The cases share one engine. Those with a bad elseif raise while an if is open, and the lone
    // elseif that follows must still find no if, so a failed run may not leave its levels behind.
    for (const Case& c : cases) EXPECT_EQ(RunError(c.lines), c.message) << testing::PrintToString(c.lines);
}

TEST_F(Statements, ReturnEndsTheRunAndTheNextRunStartsClean) {
    EXPECT_EQ(Trace({L"$log += \"a\"", L"if ( 1 )", L"if ( 1 )", L"return", L"endif", L"endif", L"$log += \"b\""}), L"a");
    EXPECT_FALSE(engine.ReturnFlag());
    EXPECT_TRUE(engine.IfLevels().empty());
    EXPECT_EQ(Trace({L"$log += \"c\""}), L"c");
    // return in a skipped branch does nothing; anything after return is ignored.
    EXPECT_EQ(Trace({L"if ( 0 )", L"return", L"endif", L"$log += \"d\"", L"return $log += \"x\"", L"$log += \"e\""}), L"d");
}

TEST_F(Statements, RunAbandonedByAnExceptionLeavesTheNextRunClean) {
    // The else belongs to the inner if, which lies in a skipped branch. It must not switch
    // execution on, or 1 / 0 would raise.
    EXPECT_EQ(RunError({L"if ( 0 )", L"if ( 1 )", L"else", L"$log += 1 / 0"}), L"(none)");
    EXPECT_EQ(RunError({L"if ( 1 )", L"if ( 0 )", L"else", L"$log += \"a\"", L"$log += 1 / 0", L"endif"}),
              L"0除算がされています。");
    // Variables assigned before the failure stay assigned.
    EXPECT_EQ(engine.Variables().Find(L"$log")->ToString(), L"a");
    // The failed run above stopped with two ifs open. Were a skipping level left over, this
    // statement would not run and the trace would be empty.
    EXPECT_EQ(Trace({L"$log += \"b\""}), L"b");
    EXPECT_EQ(RunError({L"if ( 1 )", L"$log += ToMissing ( 1 )"}), L"存在しない命令ToMissingが呼び出されています。");
    EXPECT_EQ(RunError({L"else"}), L"'else' に対応する 'if' が必要です。");
}

TEST_F(Statements, Declarations) {
    // Names are declared from left to right, so the initial value of $b can already read $a: 0 + 1
    // = 1.
    Run({L"number $a , $b = $a + 1 , $c", L"string $s = 5", L"bool $t = \"x\""});
    EXPECT_EQ(Variable(L"$a"), L"num 0");
    EXPECT_EQ(Variable(L"$b"), L"num 1");
    EXPECT_EQ(Variable(L"$c"), L"num 0");
    EXPECT_EQ(Variable(L"$s"), L"str 5");
    EXPECT_EQ(Variable(L"$t"), L"bool true");

    // Redeclaring with the same type keeps the value unless one is given.
    Run({L"$a = 7", L"number $a"});
    EXPECT_EQ(Variable(L"$a"), L"num 7");
    Run({L"number $a = 0"});
    EXPECT_EQ(Variable(L"$a"), L"num 0");
    // Declarations in skipped branches declare nothing.
    Run({L"if ( 0 )", L"number $hidden", L"endif"});
    EXPECT_EQ(Variable(L"$hidden"), L"(missing)");
    // Declared once, a variable is there for every later run.
    Run({L"if ( 1 )", L"string $later = \"x\"", L"endif"});
    EXPECT_EQ(Variable(L"$later"), L"str x");
    // The initial value is converted to the declared type.
    Run({L"number $n = \"2.5\"", L"string $f = 2.5 * 3", L"bool $z = 0"});
    EXPECT_EQ(Variable(L"$n"), L"num 2.5");
    // 2.5 * 3 is 7.5, and turning a number into a string drops the fraction, which leaves 7.
    EXPECT_EQ(Variable(L"$f"), L"str 7");
    EXPECT_EQ(Variable(L"$z"), L"bool false");
}

TEST_F(Statements, DeclarationMessages) {
    struct Case {
        Lines lines;
        const wchar_t* message;
    } cases[] = {
        {{L"number 5"}, L"'5'は変数名として使用できません。"},
        {{L"number x"}, L"'x'は変数名として使用できません。"},
        {{L"number"}, L"''は変数名として使用できません。"},
        {{L"number $a $b"}, L"変数宣言の終わりが不正です。"},
        {{L"number $a = 1 ;"}, L"変数宣言の終わりが不正です。"},
        {{L"number $a ,"}, L"''は変数名として使用できません。"},
        {{L"string $log"}, L"(none)"},
        {{L"number $log"}, L"'$log' は別の型で宣言されています。"},
        {{L"bool $log = true"}, L"'$log' は別の型で宣言されています。"},
        {{L"number $q = $nothing"}, L"変数'$nothing'が見つかりません。"},
    };
    // The order of the cases matters, as variables carry over. $a gets its 1 from the case ending
    // in a semicolon, where the value is stored before the bad ending is noticed, and the next
    // case redeclares it without a value. $log already exists as a string, so only the other types
    // clash.
    for (const Case& c : cases) EXPECT_EQ(RunError(c.lines), c.message) << testing::PrintToString(c.lines);
    // A failed declaration keeps the names declared before the failure.
    EXPECT_EQ(Variable(L"$a"), L"num 1");
    // $q exists although its initial value raised, so the name is declared before the value is
    // evaluated.
    EXPECT_EQ(Variable(L"$q"), L"num 0");
}

TEST_F(Statements, StatementEndsAtSemicolonButCommaGoesOn) {
    Run({L"number $a", L"number $b", L"$a = 1 ; $b = 2"});
    EXPECT_EQ(Variable(L"$b"), L"num 0");
    Run({L"$a = 3 , $b = 4"});
    EXPECT_EQ(Variable(L"$a"), L"num 3");
    EXPECT_EQ(Variable(L"$b"), L"num 4");
}

TEST_F(Statements, ALoopBodyRunFrameAfterFrame) {
    Run({L"number $count = 0", L"number $wraps = 0"});
    std::vector<TokenList> body = {Words(L"if ( $count > 10 )"), Words(L"$count = 0"), Words(L"$wraps += 1"),
                                   Words(L"else"), Words(L"$count += 1"), Words(L"endif")};
    std::wstring seen;
    // The same lists run in each frame. $count climbs from 1 to 11, because 10 is not yet greater
    // than 10, and the twelfth frame sets it to 0. Thirty frames are two such rounds of 12 and 6
    // frames more, hence two wraps.
    for (int frame = 0; frame < 30; ++frame) {
        engine.RunStatements(body);
        // The cast to int matters: to_wstring on a double would write 1.000000.
        seen += std::to_wstring(static_cast<int>(engine.Variables().Find(L"$count")->ToNumber())) + L" ";
    }
    EXPECT_EQ(seen, L"1 2 3 4 5 6 7 8 9 10 11 0 1 2 3 4 5 6 7 8 9 10 11 0 1 2 3 4 5 6 ");
    EXPECT_EQ(Variable(L"$wraps"), L"num 2");
    EXPECT_TRUE(engine.IfLevels().empty());
}

TEST_F(Statements, SkippedStatementsAreNotRead) {
    // Had the skipped return taken effect, the z after endif would be missing. The tokens that
    // form no expression must not even be parsed.
    EXPECT_EQ(RunError({L"if ( 0 )", L"( ( ( $missing", L"number 5", L"return", L"1 / 0", L"elseif ( 0 )",
                        L"+ + +", L"endif", L"$log += \"z\""}),
              L"(none)");
    EXPECT_EQ(engine.Variables().Find(L"$log")->ToString(), L"z");
}

TEST_F(Statements, StatementsMeanWhatTheirTokensSayNow) {
    Run({L"number $x"});
    std::vector<TokenList> run = {Words(L"$x = 1"), Words(L"$x += 1")};
    engine.RunStatements(run);
    EXPECT_EQ(Variable(L"$x"), L"num 2");
    // Token 2 is the number after the equals sign. The list has already run, so anything kept from
    // that run must give way to the new value: 5 + 1 = 6.
    run[0][2].number = 5;
    engine.RunStatements(run);
    EXPECT_EQ(Variable(L"$x"), L"num 6");
    // Now the operator changes as well as the operand: 5 * 3 = 15.
    run[1][1] = Token(OP_MULTIPLY_ASSIGN, L"*=");
    run[1][2].number = 3;
    engine.RunStatements(run);
    EXPECT_EQ(Variable(L"$x"), L"num 15");
    // The first statement becomes an if that skips the second.
    run[0] = Words(L"if ( 0 )");
    engine.RunStatements(run);
    EXPECT_EQ(Variable(L"$x"), L"num 15");
    // Token 2 of the if is its condition. Changing only its kind makes it true, so the second
    // statement runs again: 15 * 3 = 45.
    run[0][2].kind = KEYWORD_TRUE;
    engine.RunStatements(run);
    EXPECT_EQ(Variable(L"$x"), L"num 45");
    // The run grows after it has been executed. The condition is still true, so 45 * 3 = 135 and
    // the new else branch is skipped until the condition turns false below.
    run.push_back(Words(L"else"));
    run.push_back(Words(L"$x = 0"));
    engine.RunStatements(run);
    EXPECT_EQ(Variable(L"$x"), L"num 135");
    run[0][2].kind = KEYWORD_FALSE;
    engine.RunStatements(run);
    EXPECT_EQ(Variable(L"$x"), L"num 0");
    // A copy runs on its own.
    std::vector<TokenList> copy = run;
    // Statement 3 is the assignment in the else branch. The copy must give 8 and the original
    // still 0, so the two may not share anything derived from their tokens.
    copy[3][2].number = 8;
    engine.RunStatements(copy);
    EXPECT_EQ(Variable(L"$x"), L"num 8");
    engine.RunStatements(run);
    EXPECT_EQ(Variable(L"$x"), L"num 0");
}

TEST_F(Statements, AStatementIsReadFromTheCursor) {
    // The if stands third: its condition is 0, not the tokens after the first.
    const TokenList& list = Keep(L"1 , if ( 0 )");
    for (int pass = 0; pass < 2; ++pass) {
        engine.SetStatement(&list);
        engine.ResetValuePools();
        engine.SetCursor(2);
        engine.ExecuteStatement();
        // The statement is executed directly, not through a run, so its open if stays visible
        // here. Without the empty run below, the second pass would find the level of the first one
        // still there. That pass checks that a list read before is again read from token 2.
        EXPECT_EQ(engine.IfLevels(), std::vector<int>{0});
        engine.RunStatements({});  // empties the levels
    }
}
