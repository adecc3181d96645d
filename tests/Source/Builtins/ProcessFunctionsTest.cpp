/*
 * Checks the script functions that start programs, pass files and addresses to the shell and load
 * settings files into variables. Program tests start a real tool, and RecordEnd collects the
 * delivered ends in a locked list that the tests poll. Shell tests read their requests back from a
 * FakeSystemActions object, and settings tests write real files into a temporary folder.
 * ScriptFunctions gives the three fixtures a common way to put texts into script variables and
 * read them back.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "BuiltinFixture.h"
#include "support/FakeSystemActions.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Source/GameComponent/ProcessManager.h"
#include "Source/Interpreter/ScriptFixture.h"
#include "Source/Interpreter/TokenList.h"
#include "support/TempFolder.h"

using namespace BuiltinsTest;
using Vorn::GameComponent::CharacterObject;

namespace {

class ScriptFunctions : public BuiltinFixture {
protected:
    // Texts with backslashes reach scripts through variables.
    void SetText(const std::wstring& name, const std::wstring& text) {
        // An existing variable is reused because Write sets $file again for every file a test
        // writes. Declaring comes second, for the first use of the name.
        Vorn::Interpreter::Value* variable = engine.Variables().Find(name);
        if (variable == nullptr) variable = engine.Variables().Declare(name, Vorn::Interpreter::StringType);
        variable->Assign(engine, *engine.MakeStrValue(text));
    }
    std::wstring Variable(const std::wstring& name) {
        Vorn::Interpreter::Value* value = engine.Variables().Find(name);
        // Describe puts the type before the value, so an empty string reads "str " and stays
        // distinct from a variable that was never declared.
        return value != nullptr ? InterpreterTest::Describe(value) : L"(missing)";
    }
};

// --- programs -------------------------------------------------------------

std::mutex endsLock;
// Requester and code of each delivered end, in order of arrival. Tests read it under endsLock.
std::vector<std::pair<CharacterObject*, Vorn::Interpreter::TokenList>> ends;

// Stores its own copy of the code, so a test can evaluate it after the delivery has returned.
void RecordEnd(CharacterObject* requester, const Vorn::Interpreter::TokenList& code) {
    std::lock_guard<std::mutex> lock(endsLock);
    ends.emplace_back(requester, code);
}

// Holds the lock just for the count, so a waiting test does not block RecordEnd while it sleeps.
size_t EndCount() {
    std::lock_guard<std::mutex> lock(endsLock);
    return ends.size();
}

// Only passed through to the delivery.
CharacterObject* const Asker = reinterpret_cast<CharacterObject*>(0x2000);

class CreateProcessFunction : public ScriptFunctions {
protected:
    void SetUp() override {
        // The list is global and would still hold the ends of the previous test, which would
        // satisfy WaitForEnds too early.
        ends.clear();
        Vorn::GameComponent::SetProgramEndDelivery(&RecordEnd);
        SetText(L"$tool", Marl::System::ApplicationDirectory() + L"\\wintool.exe");
        SetText(L"$missing", Marl::System::ApplicationDirectory() + L"\\no such program.exe");
    }
    void TearDown() override {
        // Programs are closed while RecordEnd is still registered; the delivery is removed
        // afterwards.
        Vorn::GameComponent::ProcessManagerInstance->CloseAll();
        Vorn::GameComponent::SetProgramEndDelivery(nullptr);
    }
    // Polls up to 500 times with 20 ms between, about ten seconds, so a program that hangs fails
    // the test instead of stopping the run. More ends than asked for also count as success.
    bool WaitForEnds(size_t count) {
        for (int i = 0; i < 500; ++i) {
            if (EndCount() >= count) return true;
            Sleep(20);
        }
        return false;
    }
    // Needs the exact title and the STATIC window class. Gives null after about ten seconds, so
    // the result must be checked before a message is posted to it.
    static HWND WaitForWindow(const wchar_t* title) {
        for (int i = 0; i < 500; ++i) {
            if (HWND w = FindWindowW(L"STATIC", title)) return w;
            Sleep(20);
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(CreateProcessFunction, PathsThatStartNothing) {
    // With an owner set, a false answer below comes from the path and not from a missing
    // requester.
    engine.SetOwner(Asker);
    const Expectation cases[] = {
        {L"CreateProcess()", L"bool false"},
        {L"CreateProcess(\"\")", L"bool false"},
        // An empty path reads no further argument.
        {L"CreateProcess(\"\", \"x\")", L"呼び出された命令CreateProcessが')'で閉じられていません。"},
        {L"CreateProcess($missing)", L"bool false"},
        {L"CreateProcess($missing, \"x\", 1)", L"bool false"},
    };
    ExpectOutcomes(cases);
    // Closing the manager before counting confirms that the failed starts left no end to deliver.
    Vorn::GameComponent::ProcessManagerInstance->CloseAll();
    EXPECT_EQ(EndCount(), 0u);
}

TEST_F(CreateProcessFunction, ProgramsWithAndWithoutArgumentsStartAndReportTheirEnd) {
    engine.SetOwner(Asker);
    // The tool ends at once without a command it knows.
    EXPECT_EQ(Eval(L"CreateProcess($tool)"), L"bool true");
    // An empty argument text starts the program just as leaving the argument out does.
    EXPECT_EQ(Eval(L"CreateProcess($tool, \"\")"), L"bool true");
    // The command line is the quoted path, a blank and the arguments: the
    // tool's window takes its title from them.
    EXPECT_EQ(Eval(L"CreateProcess($tool, \"window lm-createprocess 60000\")"), L"bool true");
    HWND window = WaitForWindow(L"lm-createprocess");
    ASSERT_NE(window, nullptr);
    // The third program keeps its window open, so it has to be closed before three ends can
    // arrive.
    PostMessageW(window, WM_CLOSE, 0, 0);
    // Programs without code report their end with nothing to run.
    EXPECT_TRUE(WaitForEnds(3));
    std::lock_guard<std::mutex> lock(endsLock);
    for (const auto& end : ends) {
        EXPECT_EQ(end.first, Asker);
        EXPECT_TRUE(end.second.empty());
    }
}

TEST_F(CreateProcessFunction, CodeReachesTheRequesterWithTheValuesOfTheCall) {
    engine.SetOwner(Asker);
    Run({L"number $n = 4"});
    // The value is computed at the call: with $n at 4 the code carries 5. Had $n been read at the
    // end of the program, the result would be 41, because $n is 40 by then.
    EXPECT_EQ(Eval(L"CreateProcess($tool, \"\", ToStr($n + 1))"), L"bool true");
    Run({L"$n = 40"});
    ASSERT_TRUE(WaitForEnds(1));
    Vorn::Interpreter::TokenList code;
    {
        // The code is copied inside this short scope so that the lock is free again before the
        // engine evaluates it. Index 0 is valid because the wait above was asserted.
        std::lock_guard<std::mutex> lock(endsLock);
        EXPECT_EQ(ends[0].first, Asker);
        code = ends[0].second;
    }
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(InterpreterTest::Describe(engine.EvaluateSetting(code)), L"str 5");
}

TEST_F(CreateProcessFunction, CodeWithoutARequesterIsRefused) {
    // No owner was set in this test, so there is nobody to receive the code, and the start is
    // refused.
    EXPECT_EQ(Eval(L"CreateProcess($tool, \"\", 1)"), L"bool false");
    // Without code nobody needs to hear of the end.
    EXPECT_EQ(Eval(L"CreateProcess($tool, \"\")"), L"bool true");
}

// --- the shell ----------------------------------------------------------------

namespace {
class ShellFunctions : public ScriptFunctions {
protected:
    // Built anew for each test, so counts of calls start at zero. Setting shellResult to false
    // makes the shell's answer a refusal.
    TestSupport::FakeSystemActions actions;
};
}  // namespace

TEST_F(ShellFunctions, ExecuteAndUrlPassWhatTheyWereGiven) {
    const Expectation cases[] = {
        {L"Execute()", L"bool false"},
        {L"Execute(\"\")", L"bool false"},
        {L"Execute(\"\", \"p\")", L"呼び出された命令Executeが')'で閉じられていません。"},
        {L"Url()", L"bool false"},
        {L"Url(\"\")", L"bool false"},
    };
    ExpectOutcomes(cases);
    // Missing and empty paths are answered before the shell is asked. As with CreateProcess, an
    // empty path leaves the second argument unread, which gives the closing error.
    EXPECT_TRUE(actions.calls.empty());

    EXPECT_EQ(Eval(L"Execute(\"notes.txt\")"), L"bool true");
    EXPECT_EQ(Eval(L"Execute(\"tool.exe\", \"-a b\")"), L"bool true");
    // An empty second argument is handed on as an empty text and not treated like the call with
    // one argument.
    EXPECT_EQ(Eval(L"Execute(\"tool.exe\", \"\")"), L"bool true");
    EXPECT_EQ(Eval(L"Url(\"https://example.org/\")"), L"bool true");
    ASSERT_EQ(actions.calls.size(), 4u);
    EXPECT_EQ(actions.calls[0].file, L"notes.txt");
    EXPECT_EQ(actions.calls[0].b, 0);  // no parameters at all
    EXPECT_EQ(actions.calls[1].file, L"tool.exe");
    EXPECT_EQ(actions.calls[1].b, 1);
    EXPECT_EQ(actions.calls[1].parameters, L"-a b");
    EXPECT_EQ(actions.calls[2].b, 1);
    EXPECT_EQ(actions.calls[2].parameters, L"");
    EXPECT_EQ(actions.calls[3].file, L"https://example.org/");
    EXPECT_EQ(actions.calls[3].b, 0);
    // A surplus argument fails the call after the address was opened.
    EXPECT_EQ(Outcome(L"Url(\"a\", \"b\")"), L"呼び出された命令Urlが')'で閉じられていません。");
    EXPECT_EQ(actions.calls.size(), 5u);
}

TEST_F(ShellFunctions, WhatTheShellRefusedAnswersFalse) {
    actions.shellResult = false;
    EXPECT_EQ(Eval(L"Execute(\"no such file.txt\")"), L"bool false");
    EXPECT_EQ(Eval(L"Execute(\"no such file.txt\", \"x\")"), L"bool false");
    EXPECT_EQ(Eval(L"Url(\"nowhere:\")"), L"bool false");
    // Three recorded requests show that the false answers came from the shell and not from an
    // earlier check of the text.
    EXPECT_EQ(actions.calls.size(), 3u);
}

// --- settings files ---------------------------------------------------------------

namespace {
class SettingsFile : public ScriptFunctions {
protected:
    // Takes raw bytes, so a test decides on line ends and encoding itself. The file name is fixed,
    // and a second call replaces the content.
    void Write(const std::string& bytes) {
        folder.WriteFile(L"settings.txt", bytes);
        SetText(L"$file", folder / L"settings.txt");
    }
    TestSupport::TempFolder folder;
};
}  // namespace

TEST_F(SettingsFile, SettingLinesBecomeVariables) {
    // A line is split at its first "=", so $E keeps "a=b", and the text ends at the first "##".
    // Blanks and tabs around the value go, then the quotes at its ends, even doubled ones: $D
    // becomes q. A name without "=" becomes an empty string.
    Write("$A = \"x\" ## label\r\n"
          "A=1\r\n"
          "$B\r\n"
          "\r\n"
          "  $C = 1\r\n"
          "$D=\t\"\"q\"\"  \r\n"
          "$E = a=b ## c ## d\r\n");
    EXPECT_EQ(Eval(L"SetVariablesFromFile($file)"), L"bool true");
    EXPECT_EQ(Variable(L"$A"), L"str x");
    EXPECT_EQ(Variable(L"A"), L"(missing)");
    EXPECT_EQ(Variable(L"$B"), L"str ");
    // Only lines that begin with "$" are settings.
    EXPECT_EQ(Variable(L"$C"), L"(missing)");
    EXPECT_EQ(Variable(L"$D"), L"str q");
    EXPECT_EQ(Variable(L"$E"), L"str a=b");
}

TEST_F(SettingsFile, ExistingVariablesKeepTheirType) {
    Run({L"number $N = 1", L"bool $T = false", L"string $S = \"old\""});
    // The texts are converted to the declared types, "12" to the number 12 and "yes" to true.
    // These lines end in a bare line feed, which is read as well as the pairs used in the test
    // above.
    Write("$N = \"12\"\n$T = \"yes\"\n$S = \"new\"\n");
    EXPECT_EQ(Eval(L"SetVariablesFromFile($file)"), L"bool true");
    EXPECT_EQ(Variable(L"$N"), L"num 12");
    EXPECT_EQ(Variable(L"$T"), L"bool true");
    EXPECT_EQ(Variable(L"$S"), L"str new");
}

TEST_F(SettingsFile, BackslashesStayAsWritten) {
    // The file holds two backslashes at each place, and the variable keeps both: values are not
    // unescaped.
    Write("$Path = \"C:\\\\Data\\\\a.txt\" ## file\n");
    EXPECT_EQ(Eval(L"SetVariablesFromFile($file)"), L"bool true");
    EXPECT_EQ(Variable(L"$Path"), L"str C:\\\\Data\\\\a.txt");
}

TEST_F(SettingsFile, FilesWithoutSettingsOrWithoutLines) {
    Run({L"string $before = \"kept\""});
    Write("no settings here\nA=1\n");
    // A file that has lines but no settings still counts as read and answers true; the empty file
    // further down answers false.
    EXPECT_EQ(Eval(L"SetVariablesFromFile($file)"), L"bool true");
    EXPECT_EQ(engine.Variables().All().size(), 2u);  // $before, $file and nothing new
    EXPECT_EQ(Variable(L"$before"), L"str kept");

    // The length is given because the literal contains zero bytes and would otherwise end after
    // "$". Fourteen is the two mark bytes plus six characters of two bytes each.
    Write(std::string("\xFF\xFE$\0A\0=\0\"\0x\0\"\0", 14));  // UTF-16 reads as no text
    EXPECT_EQ(Eval(L"SetVariablesFromFile($file)"), L"bool false");
    EXPECT_EQ(Variable(L"$A"), L"(missing)");

    Write("");
    EXPECT_EQ(Eval(L"SetVariablesFromFile($file)"), L"bool false");
    SetText(L"$file", folder / L"missing.txt");
    const Expectation cases[] = {
        {L"SetVariablesFromFile($file)", L"bool false"},
        {L"SetVariablesFromFile(\"\")", L"bool false"},
        {L"SetVariablesFromFile()", L"bool false"},
        {L"SetVariablesFromFile($file, 1)", L"呼び出された命令SetVariablesFromFileが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
}
