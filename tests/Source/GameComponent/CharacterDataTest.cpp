#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Source/GameComponent/CharacterInfo.h"
#include "Source/GameComponent/DefinitionFiles.h"
#include "Source/GameComponent/ResourceNames.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/RecordKind.h"
#include "tests/Source/GameComponent/RecordFixture.h"

using namespace Vorn::GameComponent;
using RecordTest::RecordFixture;
using Vorn::Interpreter::ScriptException;

namespace {

std::vector<std::wstring> Lines(const char* utf8) {
    // The copy into a string measures the text, so the terminating zero is not passed on as a
    // byte.
    std::string bytes = utf8;
    return Marl::Text::LinesFromBytes(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
}

// The initial record that the ReadConfig tests read back. Text, whole numbers, fractions, a
// negative value and a flag each appear, and FuncListStart has a single entry so that the pick is
// certain.
const char* const InitialFile = R"(<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = "main"
GroupID = "moths"
ObjectID = "moth"
AppName = "Lantern"
ObjectName = "ランタン"
DlgImagePosX = 12
PosX = 100.5
PosY = -3
FuncListStart = walk
DebugMode = true
</SET_CONFIG>
</FUNC_INITIAL_REG>
)";

// Three records that name resources in both their config and their parameter rows. Extensions come
// in both cases, and the last row joins its picture name from parts, which cannot be known before
// the script runs.
const char* const OrderFile = R"(<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = walk
FuncNameMotion = walkMotion
SoundNameBgm = "bgm.wav"
SoundNameLButton = "click.WAV"
CursorName = "hand.cur"
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = walkMotion
ImageName = "walk.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "frame1.PNG", "step.wav"
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = old
ImageName = "old.bmp"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "pic" + $n + ".png", ""
</SET_PARAM>
</FUNC_IMAGE_LAYER_REG>
)";

// Shares its name with the class that CharacterDataObjectTest.cpp builds; including
// CharacterData.h here would make the name ambiguous.
class CharacterData : public RecordFixture {
protected:
    // Loads the files of a character folder given as name -> text.
    void LoadFiles(const std::map<std::wstring, const char*>& files, const std::vector<std::wstring>& order) {
        // Files are read in the sequence of order, not in the sorted order of the map. A name
        // without an entry yields no lines.
        LoadDefinitionFiles(registry, order, [&](const std::wstring& name) {
            auto found = files.find(name);
            return found == files.end() ? std::vector<std::wstring>() : Lines(found->second);
        });
    }
    void LoadCharacter() {
        // The text file stands between the two definition files and holds a broken record, so
        // reading it by mistake would disturb the load.
        LoadFiles({{L"init.func", InitialFile}, {L"sub\\order.FUNC", OrderFile}, {L"notes.txt", "<FUNC_x"}},
                  {L"init.func", L"notes.txt", L"sub\\order.FUNC"});
    }
    // Runs the check against a set of names that count as present, compared with exact case, and
    // returns the message of the exception or "(none)".
    std::wstring CheckMessage(const std::vector<std::wstring>& names, const std::vector<std::wstring>& extensions,
                              const std::set<std::wstring>& present) {
        try {
            CheckResourceNames(names, extensions, [&](const std::wstring& n) { return present.count(n) > 0; });
        } catch (const ScriptException& e) {
            return e.Message();
        }
        return L"(none)";
    }
};

}  // namespace

TEST_F(CharacterData, AllDefinitionFilesGoIntoOneRegistryCapitalExtensionsToo) {
    LoadCharacter();
    // The four are main, walk, walkMotion and old.
    EXPECT_EQ(registry.Count(), 4);
    EXPECT_EQ(registry.FindInitialRecord().Name(), L"main");
    EXPECT_EQ(registry.FindByName(L"walkMotion").Kind(), Vorn::Script::MOTION_REG);
    EXPECT_TRUE(IsDefinitionFile(L"a.Func"));
    // Only the last extension counts.
    EXPECT_FALSE(IsDefinitionFile(L"a.func.txt"));
}

TEST_F(CharacterData, ResourceNamesAreCollectedInCheckOrder) {
    LoadCharacter();
    // Names from the configs come first, then those from the parameter rows. The rows are taken as
    // raw tokens: each of the three leaves a comma, and the joined name falls apart into "pic", +,
    // $n, + and ".png". The check by extension passes over such pieces, except for ".png".
    EXPECT_EQ(ImageNamesToCheck(registry),
              (std::vector<std::wstring>{L"walk.png", L"old.bmp", L"frame1.PNG", L",", L",", L"pic", L"+", L"$n",
                                         L"+", L".png", L","}));
    EXPECT_EQ(SoundNamesToCheck(registry),
              (std::vector<std::wstring>{L"bgm.wav", L"click.WAV", L"step.wav"}));
    EXPECT_EQ(CursorNamesToCheck(registry), (std::vector<std::wstring>{L"hand.cur"}));
}

TEST_F(CharacterData, TheFirstMissingResourceStopsWithItsName) {
    LoadCharacter();
    std::vector<std::wstring> images = ImageNamesToCheck(registry);
    // Only names with one of these extensions are looked up, so old.bmp is missing in every case
    // below without being reported. Case is ignored here, which is why frame1.PNG is checked.
    std::vector<std::wstring> pictures = {L".tga", L".png"};
    struct Case {
        std::set<std::wstring> present;
        const wchar_t* message;
    } cases[] = {
        {{}, L"walk.png が見つかりません。"},
        {{L"walk.png"}, L"frame1.PNG が見つかりません。"},
        // The literal ".png" of a joined name is checked on its own.
        {{L"walk.png", L"frame1.PNG"}, L".png が見つかりません。"},
        {{L"walk.png", L"frame1.PNG", L".png"}, L"(none)"},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckMessage(images, pictures, c.present), c.message);
    // An empty extension list sets no limit: hand.cur is looked up all the same.
    EXPECT_EQ(CheckMessage(CursorNamesToCheck(registry), {}, {}), L"hand.cur が見つかりません。");
    // Both other sounds are present, so the capital extension of click.WAV must have been matched
    // against ".wav" for this message to appear.
    EXPECT_EQ(CheckMessage(SoundNamesToCheck(registry), {L".wav"}, {L"bgm.wav", L"step.wav"}),
              L"click.WAV が見つかりません。");
}

TEST_F(CharacterData, ReadConfigFillsTheInfo) {
    LoadCharacter();
    CharacterInfo info;
    // The 7 would go into a made-up object id, but the record has an ObjectID of its own, so it
    // leaves no trace. The callback reports every id as free.
    info.ReadConfig(engine, registry.FindInitialRecord(), 7, [](const std::wstring&) { return false; });
    EXPECT_EQ(info.funcName, L"main");
    EXPECT_EQ(info.groupId, L"moths");
    EXPECT_EQ(info.objectId, L"moth");
    EXPECT_EQ(info.appName, L"Lantern");
    EXPECT_EQ(info.objectName, L"ランタン");
    EXPECT_EQ(info.dlgImagePosX, 12);
    EXPECT_EQ(info.posX, 100.5);
    EXPECT_EQ(info.posY, -3.0);
    EXPECT_TRUE(info.debugMode);
    EXPECT_EQ(info.PickStartFuncName(), L"walk");
    EXPECT_EQ(info.PickExitFuncName(), L"");
    EXPECT_EQ(CharacterInfo().PickStartFuncName(), L"");
}

TEST_F(CharacterData, ATakenObjectIdStopsTheReading) {
    LoadCharacter();
    CharacterInfo info;
    std::wstring message;
    try {
        info.ReadConfig(engine, registry.FindInitialRecord(), 7,
                        [](const std::wstring& id) { return id == L"moth"; });
    } catch (const ScriptException& e) {
        message = e.Message();
    }
    EXPECT_EQ(message, L"ObjectID : 'moth' は既に使用されています。");
    // The id is checked before AppName is filled in, so a refused character leaves the info only
    // partly read.
    EXPECT_EQ(info.appName, L"");
}

TEST_F(CharacterData, AnEmptyObjectIdTakesTheObjectIdSoTwoNeverCollide) {
    LoadFiles({{L"a.func", "<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = \"main\"\n</SET_CONFIG>\n</FUNC_INITIAL_REG>\n"}},
              {L"a.func"});
    std::set<std::wstring> taken;
    auto inUse = [&](const std::wstring& id) { return taken.count(id) > 0; };
    CharacterInfo first, second;
    first.ReadConfig(engine, registry.FindInitialRecord(), 0, inUse);
    // Marking the first id as taken makes the second read throw if it came up with the same one.
    // The numbers 0 and 1 keep them apart, giving #OBJ_ID#0 and #OBJ_ID#1.
    taken.insert(first.objectId);
    second.ReadConfig(engine, registry.FindInitialRecord(), 1, inUse);
    EXPECT_EQ(first.objectId, L"#OBJ_ID#0");
    EXPECT_EQ(second.objectId, L"#OBJ_ID#1");
}
