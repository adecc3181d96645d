/*
 * Loads CharacterData from folders written for the test and checks the registry it builds, the
 * error it raises and the values it keeps between runs. The fixture sets up a store on a temporary
 * folder, and each test writes its definition files under Data before it constructs the object,
 * because the constructor does the reading.
 */
#include "Source/GameComponent/CharacterData.h"

#include <gtest/gtest.h>

#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/RecordKind.h"
#include "support/TempFolder.h"
#include "support/ThrowingFatalErrors.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/TempStore.h"

using namespace Vorn::GameComponent;
using StoreTest::TempStore;

namespace {

const char* const Initial =
    "<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = \"main\"\n</SET_CONFIG>\n</FUNC_INITIAL_REG>\n";

class CharacterDataObject : public testing::Test {
protected:
    CharacterDataObject() : store(root) {}

    // Construction alone is the test here: the object is dropped at once, and "(none)" stands for
    // a load without an error, so a comparison with the expected text fails clearly.
    std::wstring LoadError(const std::wstring& name) {
        try {
            CharacterData data(name, root / L"Data");
        } catch (const Vorn::Interpreter::ScriptException& error) {
            return error.Message();
        }
        return L"(none)";
    }

    // Declared before store, which is constructed from it.
    TestSupport::TempFolder root;
    TempStore store;
    TestSupport::ThrowingFatalErrors fatalErrors;
};

}  // namespace

TEST_F(CharacterDataObject, EveryDefinitionFileOfTheFolderGoesIntoOneRegistry) {
    root.WriteFile(L"Data\\moth\\a.func", Initial);
    root.WriteFile(L"Data\\moth\\sub\\b.FUNC",
                   "<FUNC_MOTION_REG>\n<SET_CONFIG>\nFuncName = fly\nImageName = \"fly.bmp\"\n</SET_CONFIG>\n"
                   "</FUNC_MOTION_REG>\n");
    // Only the .func extension counts, in either case and in subfolders too. This text holds an
    // unclosed tag, yet it adds no record and raises no error, so the count stays at 2.
    root.WriteFile(L"Data\\moth\\readme.txt", "<FUNC_MOTION_REG>");
    CharacterData data(L"moth", root / L"Data");
    EXPECT_EQ(data.Name(), L"moth");
    EXPECT_EQ(data.Registry().Count(), 2);
    EXPECT_EQ(data.Registry().FindByName(L"fly").Kind(), Vorn::Script::MOTION_REG);
}

TEST_F(CharacterDataObject, AMissingPictureStopsTheLoadWithItsName) {
    root.WriteFile(L"Data\\moth\\a.func", Initial);
    root.WriteFile(L"Data\\moth\\m.func",
                   "<FUNC_MOTION_REG>\n<SET_CONFIG>\nFuncName = fly\nImageName = \"wings.png\"\n</SET_CONFIG>\n"
                   "</FUNC_MOTION_REG>\n");
    EXPECT_EQ(LoadError(L"moth"), L"wings.png が見つかりません。");
}

// Going writes nothing: a refused start or a half-built character must keep
// the file as another run left it.
TEST_F(CharacterDataObject, SavedValuesAreWrittenOnlyWhenSavedAndReadWhenTheDataComes) {
    root.WriteFile(L"Data\\moth\\a.func", Initial);
    {
        CharacterData data(L"moth", root / L"Data");
        data.ValueStore()[L"visits"] = Vorn::Interpreter::MakeNumberToken(4);
        EXPECT_TRUE(data.SaveParams());
    }
    {
        // The 5 goes away with its object, since SaveParams is not called, so the third load finds
        // the 4 of the first.
        CharacterData unsaved(L"moth", root / L"Data");
        unsaved.ValueStore()[L"visits"] = Vorn::Interpreter::MakeNumberToken(5);
    }
    CharacterData again(L"moth", root / L"Data");
    ASSERT_EQ(again.ValueStore().count(L"visits"), 1u);
    EXPECT_EQ(again.ValueStore()[L"visits"].number, 4.0);
    EXPECT_NE(CharacterData::ParamScrambleSeed(), 0u);
}
