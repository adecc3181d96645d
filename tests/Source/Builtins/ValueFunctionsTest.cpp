/*
 * Tests the script functions that save, load, look up, erase and clear named values. A call
 * reaches the values through the acting character, whose store points at the map inside a
 * SavedParameters object. The tests run script text and then compare either the rendered result or
 * the tokens in that map. TemporaryStore redirects the files to a temporary folder, so that the
 * round trip through Save and Load leaves nothing in the real program folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeCharacter.h"
#include "Source/GameComponent/SavedParameters.h"
#include "Source/GameComponent/StoreLocation.h"
#include "Source/Interpreter/Value.h"
#include "support/TempFolder.h"

using namespace BuiltinsTest;
using namespace Vorn::Interpreter;
using Vorn::GameComponent::SavedParameters;

namespace {

// Saved files go to a temporary program folder.
class TemporaryStore : public Vorn::GameComponent::StoreLocation {
public:
    // Both folders are made before the location is registered, so whoever asks for a path gets one
    // that exists.
    TemporaryStore() {
        root_.MakeFolder(L"program");
        root_.MakeFolder(L"user");
        Vorn::GameComponent::SetStoreLocation(this);
    }
    // The registered pointer is global and must be withdrawn before this object goes, or it would
    // dangle.
    ~TemporaryStore() override { Vorn::GameComponent::SetStoreLocation(nullptr); }
    std::wstring ProgramFolder() override { return root_ / L"program"; }
    std::wstring UserFolder() override { return root_ / L"user"; }
    bool CanCreateFilesIn(const std::wstring&) override { return true; }

private:
    TestSupport::TempFolder root_;
};

// Gives each test a character that acts for the script and owns no values itself: its store is the
// map in saved. Setting acting or character.store to null, or pointing the store at another map,
// changes what the script functions see.
class ValueFunctions : public CharacterFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the lines after it add the store and the acting
        // character.
        CharacterFixture::SetUp();
        character.store = &saved.Values();
        acting = &character;
    }
    // Looks past the script functions at the raw token, so a test can check kind, text and number
    // separately. Gives null for an unknown name; the pointer leads into the map, so use it before
    // the entry is erased.
    const Token* Stored(const std::wstring& name) const {
        auto found = saved.Values().find(name);
        return found != saved.Values().end() ? &found->second : nullptr;
    }

    // The order of these members matters: location is built before saved and destroyed after it,
    // so the temporary folders are in place for the whole life of saved.
    TemporaryStore location;
    SavedParameters saved{L"valuetest"};
    FakeCharacter character{L"me"};
};

}  // namespace

TEST_F(ValueFunctions, NumbersTextsAndTruthsComeBackAsTheyWereSaved) {
    const Expectation cases[] = {
        {L"SaveValue(\"n\", 1.5)", L"num 0"},
        {L"LoadValue(\"n\")", L"num 1.5"},
        {L"SaveValue(\"t\", \"1.5\")", L"num 0"},
        {L"LoadValue(\"t\")", L"str 1.5"},
        {L"SaveValue(\"y\", true)", L"num 0"},
        {L"LoadValue(\"y\")", L"bool true"},
        {L"SaveValue(\"f\", 1 == 2)", L"num 0"},
        {L"LoadValue(\"f\")", L"bool false"},
        {L"SaveValue(\"e\", \"\")", L"num 0"},
        {L"LoadValue(\"e\")", L"str "},
        {L"SaveValue(\"neg\", 0 - 2.5)", L"num 0"},
        {L"LoadValue(\"neg\")", L"num -2.5"},
    };
    ExpectOutcomes(cases);
    // The raw tokens show what the rendered results hide: a number is kept with six decimals in
    // its text, so 1.5 becomes "1.500000", though it still loads as 1.5.
    ASSERT_NE(Stored(L"n"), nullptr);
    EXPECT_EQ(Stored(L"n")->kind, NUMBER);
    EXPECT_EQ(Stored(L"n")->text, L"1.500000");
    EXPECT_EQ(Stored(L"t")->kind, STRING);
    EXPECT_EQ(Stored(L"t")->text, L"1.5");
    // The text "1.5" is not parsed when saved. Its number stays 0 and its kind stays STRING, which
    // is why it loads as a string and not as a number.
    EXPECT_EQ(Stored(L"t")->number, 0.0);
    EXPECT_EQ(Stored(L"y")->kind, KEYWORD_TRUE);
    EXPECT_EQ(Stored(L"y")->text, L"true");
    EXPECT_EQ(Stored(L"f")->kind, KEYWORD_FALSE);
    EXPECT_EQ(Stored(L"f")->text, L"false");
    EXPECT_EQ(Stored(L"neg")->text, L"-2.500000");
}

TEST_F(ValueFunctions, SavingAgainReplacesAndNamesAreExact) {
    // The second save changes the type as well as the value. "count" and "Count" are separate
    // entries, so two remain after three saves, and "COUNT" matches neither.
    Run({L"SaveValue(\"count\", 1)", L"SaveValue(\"count\", \"two\")", L"SaveValue(\"Count\", 3)"});
    EXPECT_EQ(Eval(L"LoadValue(\"count\")"), L"str two");
    EXPECT_EQ(Eval(L"LoadValue(\"Count\")"), L"num 3");
    EXPECT_EQ(Eval(L"LoadValue(\"COUNT\")"), L"num 0");
    EXPECT_EQ(saved.Values().size(), 2u);
}

TEST_F(ValueFunctions, AMissingNameLoadsAsZeroAndExistsTellsItApart) {
    // A saved 0 and a missing name load alike, so a script has to ask ExistsValue to tell them
    // apart.
    Run({L"SaveValue(\"zero\", 0)"});
    const Expectation cases[] = {
        {L"LoadValue(\"missing\")", L"num 0"},
        {L"ExistsValue(\"missing\")", L"bool false"},
        {L"LoadValue(\"zero\")", L"num 0"},
        {L"ExistsValue(\"zero\")", L"bool true"},
    };
    ExpectOutcomes(cases);
}

TEST_F(ValueFunctions, StoredTokensOfOtherKindsLoadAsZero) {
    // Put straight into the map, since the test needs a kind that is not a number, text or truth.
    // The entry still counts as existing although its value loads as 0.
    saved.Values()[L"odd"] = Token(IDENTIFIER, L"word");
    EXPECT_EQ(Eval(L"LoadValue(\"odd\")"), L"num 0");
    EXPECT_EQ(Eval(L"ExistsValue(\"odd\")"), L"bool true");
}

TEST_F(ValueFunctions, RecordReferencesAndUntypedValuesStoreNothing) {
    // A variable declared as FuncObjectType gives an argument that cannot be saved. The call
    // raises no error: an old entry keeps its value, here 7, and a new name is not created.
    engine.Variables().Declare(L"$record", FuncObjectType);
    Run({L"SaveValue(\"kept\", 7)", L"SaveValue(\"kept\", $record)", L"SaveValue(\"none\", $record)"});
    EXPECT_EQ(Eval(L"LoadValue(\"kept\")"), L"num 7");
    EXPECT_EQ(Eval(L"ExistsValue(\"none\")"), L"bool false");
    // An empty argument is the untyped empty value.
    EXPECT_EQ(Eval(L"SaveValue(\"kept\",)"), L"num 0");
    EXPECT_EQ(Eval(L"LoadValue(\"kept\")"), L"num 7");
}

TEST_F(ValueFunctions, EraseAndClearRemoveEntries) {
    // Erasing an unknown name is harmless and leaves the other entries alone.
    Run({L"SaveValue(\"a\", 1)", L"SaveValue(\"b\", 2)", L"EraseValue(\"a\")", L"EraseValue(\"unknown\")"});
    EXPECT_EQ(Eval(L"ExistsValue(\"a\")"), L"bool false");
    EXPECT_EQ(Eval(L"ExistsValue(\"b\")"), L"bool true");
    EXPECT_EQ(Eval(L"ClearValues()"), L"num 0");
    EXPECT_TRUE(saved.Values().empty());
}

TEST_F(ValueFunctions, ArgumentErrorsUseTheCallMessages) {
    // Two messages are told apart: SaveValue with a name but no value is malformed, while a
    // surplus argument or a missing bracket is reported as a call that is not closed.
    const Expectation cases[] = {
        {L"SaveValue(\"a\")", L"呼び出された命令SaveValueの記述が不正です。"},
        {L"SaveValue(\"a\", 1, 2)", L"呼び出された命令SaveValueが')'で閉じられていません。"},
        {L"LoadValue(\"a\", 1)", L"呼び出された命令LoadValueが')'で閉じられていません。"},
        {L"ExistsValue(\"a\", 1)", L"呼び出された命令ExistsValueが')'で閉じられていません。"},
        {L"EraseValue(\"a\", 1)", L"呼び出された命令EraseValueが')'で閉じられていません。"},
        {L"ClearValues(1)", L"呼び出された命令ClearValuesが')'で閉じられていません。"},
        {L"LoadValue(\"a\"", L"呼び出された命令LoadValueが')'で閉じられていません。"},
        // The no-argument rule: defaults, and nothing is stored.
        {L"SaveValue()", L"num 0"},
        {L"LoadValue()", L"num 0"},
        {L"ExistsValue()", L"bool false"},
        {L"EraseValue()", L"num 0"},
    };
    ExpectOutcomes(cases);
    EXPECT_TRUE(saved.Values().empty());
}

TEST_F(ValueFunctions, ClearValuesWithAnArgumentStillClearsFirst) {
    Run({L"SaveValue(\"a\", 1)"});
    // ClearValues reads no argument: the surplus one is met after it ran.
    EXPECT_EQ(EvalError(L"ClearValues(1)"), L"呼び出された命令ClearValuesが')'で閉じられていません。");
    EXPECT_TRUE(saved.Values().empty());
}

TEST_F(ValueFunctions, WithoutACharacterDefaultsAndNoArgumentIsRead) {
    Run({L"SaveValue(\"a\", 1)"});
    // With no acting character the functions return their default before reading arguments. An
    // empty call therefore succeeds, while a call with an argument fails because the parser
    // expects the closing bracket where the argument stands.
    acting = nullptr;
    const Expectation cases[] = {
        {L"ExistsValue()", L"bool false"},
        {L"LoadValue()", L"num 0"},
        {L"SaveValue()", L"num 0"},
        {L"EraseValue()", L"num 0"},
        {L"ClearValues()", L"num 0"},
        {L"ExistsValue(\"a\")", L"呼び出された命令ExistsValueが')'で閉じられていません。"},
        {L"LoadValue(\"a\")", L"呼び出された命令LoadValueが')'で閉じられていません。"},
        {L"SaveValue(\"a\", 2)", L"呼び出された命令SaveValueが')'で閉じられていません。"},
        {L"EraseValue(\"a\")", L"呼び出された命令EraseValueが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
    // The value is still 1, so the failed SaveValue("a", 2) did not reach the store.
    ASSERT_NE(Stored(L"a"), nullptr);
    EXPECT_EQ(Stored(L"a")->number, 1.0);
}

TEST_F(ValueFunctions, ACharacterWithoutAStoreKeepsNothing) {
    // Unlike the case with no character, the arguments are read here, so these calls end without
    // an error and simply have no effect.
    character.store = nullptr;
    const Expectation cases[] = {
        {L"SaveValue(\"a\", 1)", L"num 0"},
        {L"ExistsValue(\"a\")", L"bool false"},
        {L"LoadValue(\"a\")", L"num 0"},
        {L"EraseValue(\"a\")", L"num 0"},
        {L"ClearValues()", L"num 0"},
    };
    ExpectOutcomes(cases);
}

// The values live in the ".param" file from one run of the program to the next.
TEST_F(ValueFunctions, SavedValuesOutliveTheRunAndClearedOnesStayGone) {
    Run({L"SaveValue(\"n\", 1.5)", L"SaveValue(\"t\", \"1.5\")", L"SaveValue(\"b\", true)"});
    ASSERT_TRUE(saved.Save());

    // The same name leads to the same file, so this object stands for the next run. The script
    // sees its values only after the store is pointed at its map.
    SavedParameters second(L"valuetest");
    second.Load();
    character.store = &second.Values();
    const Expectation cases[] = {
        {L"LoadValue(\"n\")", L"num 1.5"},
        {L"LoadValue(\"t\")", L"str 1.5"},
        {L"LoadValue(\"b\")", L"bool true"},
    };
    ExpectOutcomes(cases);
    EXPECT_EQ(second.Values().at(L"n").text, L"1.500000");

    // This clears the map of second, not of saved, so second is the one that has to be written
    // before third reads the file.
    Run({L"ClearValues()"});
    second.Save();
    SavedParameters third(L"valuetest");
    third.Load();
    EXPECT_TRUE(third.Values().empty());
}
