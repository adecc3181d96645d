#include "Source/Script/RecordRegistry.h"

#include <gtest/gtest.h>

#include <memory>

#include "Framework/Text/Text.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/RecordSchema.h"
#include "Source/Script/ScriptNormaliser.h"
#include "Source/Script/ScriptParser.h"
#include "Source/Script/SectionReader.h"
#include "Source/Script/TokenDump.h"
#include "support/TempFolder.h"
#include "support/ThrowingFatalErrors.h"

using namespace Vorn::Script;
using Vorn::Interpreter::ScriptException;
using TestSupport::DumpTokens;

namespace {

// Every record as "index kind name", then its non-empty Config slots by key
// and its other sections line by line.
std::wstring DumpRegistry(const RecordRegistry& registry) {
    std::wstring out;
    for (const ScriptRecord& record : registry.Records()) {
        out += Marl::Text::IntToString(record.Index()) + L" " + RecordKindName(record.Kind()) + L" " + record.Name() +
               L"\n";
        const RecordSection& config = record.GetSection(ConfigSection);
        const std::vector<std::wstring>& keys = RecordSchema(record.Kind());
        for (size_t slot = 0; slot < config.lists.size(); ++slot) {
            // Unset slots are left out, so an expected dump lists just the keys that hold tokens.
            if (config.lists[slot].empty()) continue;
            // The slot number is printed beside its key, so a key that moves within its schema
            // changes the dump. Indexing keys by slot relies on a Config section having no more
            // lists than its schema has keys.
            out += L"  " + Marl::Text::IntToString(static_cast<int>(slot)) + L" " + keys[slot] + L": " +
                   DumpTokens(config.lists[slot]) + L"\n";
        }
        // InvalidSection ends the range and is not dumped itself. A section the record lacks reads
        // as one without lists, so it adds no line.
        for (int kind = ParamSection; kind < InvalidSection; ++kind) {
            for (const auto& list : record.GetSection(kind).lists)
                out += L"  " + SectionKindName(kind) + L": " + DumpTokens(list) + L"\n";
        }
    }
    return out;
}

class RecordRegistryTest : public ::testing::Test {
protected:
    // Writes each text as a ".func" file, reads it back as lines, and
    // builds a registry from all of them in order.
    void Load(std::initializer_list<const char*> files) {
        // One parser takes all the files, so its tree gathers the blocks of every file before the
        // registry is built. Records are therefore numbered over all files together, not file by
        // file.
        ScriptParser parser;
        int n = 0;
        for (const char* bytes : files) {
            // The counter keeps the files apart within one call: def0.func, def1.func and so on.
            // It restarts at 0 with each call, so a second Load in the same test reuses the names.
            std::wstring name = L"def" + Marl::Text::IntToString(n++) + L".func";
            folder_.WriteFile(name, bytes);
            parser.Parse(NormaliseScriptLines(Marl::Text::LineList(folder_ / name)));
        }
        // Build has to come before FreeTree, since it reads the tree. The tests look at the
        // registry after the tree is gone, so records must not depend on its nodes.
        registry_->Build(parser.Root());
        parser.FreeTree();
        EXPECT_EQ(parser.Root(), nullptr);
    }

    std::wstring FatalMessageOf(std::initializer_list<const char*> files) {
        try {
            Load(files);
        } catch (const ScriptException& error) {
            return error.Message();
        }
        return L"no error";
    }

    // As the first member it is constructed before the folder and the registry and destroyed after
    // them, so it is in place for as long as they exist.
    TestSupport::ThrowingFatalErrors fatalErrors_;
    TestSupport::TempFolder folder_;
    std::unique_ptr<RecordRegistry> registry_ = std::make_unique<RecordRegistry>();
};

// The order block stands first here but gets index 2 in the dump, after the initial and final
// records. ListHitArea is spread over two lines and loses its braces on the way to the registry.
// FuncName appears both bare and quoted, and both forms name a record. Many names are used before
// the block that defines them, such as walkMotion in the order block, so references can be
// resolved only once all records are known.
const char* const Character = R"(## A character using every kind of record.
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = walk
FuncNameMotion = walkMotion
FuncNameImageLayer = shadow
ListHitArea = { body,
   head }
ListHitEvent = poke
ListConditionEvent = tick
CallBalloonList = hello * 2
PosX = -10
FlagDrop = true
</SET_CONFIG>
<SET_CODE_INIT>
number $n = 1
</SET_CODE_INIT>
</FUNC_ORDER_REG>
<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = "main"
ObjectID = "moth"
ObjectName = "ランタン"
FuncListStart = walk
DebugMode = 0
</SET_CONFIG>
</FUNC_INITIAL_REG>
<FUNC_FINAL_REG>
<SET_CONFIG>
FuncName = bye
</SET_CONFIG>
</FUNC_FINAL_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = walkMotion
ImageName = "walk.png"
Width = 64
Height = 64
</SET_CONFIG>
<SET_PARAM>
0, 100
1, 100
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = shadow
ImageName = "shadow.png"
</SET_CONFIG>
</FUNC_IMAGE_LAYER_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = body
AreaType = RECT
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = head
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = poke
HitType = LCLICK
MyHitArea = head
FuncListEvent = walk
</SET_CONFIG>
<SET_TEXT>
Say("痛い")
</SET_TEXT>
</FUNC_HIT_EVENT_REG>
<FUNC_CONDITION_EVENT_REG>
<SET_CONFIG>
FuncName = tick
Condition = $n >= 3 && !false
</SET_CONFIG>
<SET_CODE_LOOP>
$n += 1
</SET_CODE_LOOP>
</FUNC_CONDITION_EVENT_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = hello
FuncNameMotion = balloonMotion
FuncNameTextLayer = line
FuncNameTextStyle = plain
</SET_CONFIG>
<SET_TEXT>
"こんにちは\n"
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_MOTION_REG>
<SET_CONFIG>
FuncName = balloonMotion
</SET_CONFIG>
</FUNC_BALLOON_MOTION_REG>
<FUNC_BALLOON_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = frame
</SET_CONFIG>
</FUNC_BALLOON_IMAGE_LAYER_REG>
<FUNC_TEXT_LAYER_REG>
<SET_CONFIG>
FuncName = line
FuncNameTextStyle = plain
</SET_CONFIG>
</FUNC_TEXT_LAYER_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = plain
FontName = "IPAGothic"
FontSize = 12.5
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
)";

// Records are grouped by kind, and slot 0 holds a token for the kind itself. Names in Config
// become references: hello * 2 turns into FUNC_BLOCK(hello#9) * NUMBER(2), because hello is record
// 9. RECT and LCLICK name no record and stay identifiers. The value -10 is kept as a sign token
// and NUMBER(10), and a Param row of two values comes out with three, "0, 100" as 0 , 0 , 100.
// Adding a record to the text above shifts the index of those after it, in their own lines and in
// every reference to them.
const wchar_t* const CharacterDump =
    L"0 INITIAL_REG main\n"
    L"  0 INITIAL_REG: IDENTIFIER(INITIAL_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(main#0)\n"
    L"  3 ObjectID: STRING(moth)\n"
    L"  5 ObjectName: STRING(ランタン)\n"
    L"  18 FuncListStart: FUNC_BLOCK(walk#2)\n"
    L"  22 DebugMode: NUMBER(0)\n"
    L"1 FINAL_REG bye\n"
    L"  0 FINAL_REG: IDENTIFIER(FINAL_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(bye#1)\n"
    L"2 ORDER_REG walk\n"
    L"  0 ORDER_REG: IDENTIFIER(ORDER_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(walk#2)\n"
    L"  2 FuncNameMotion: FUNC_BLOCK(walkMotion#3)\n"
    L"  3 FuncNameImageLayer: FUNC_BLOCK(shadow#4)\n"
    L"  4 CallBalloonList: FUNC_BLOCK(hello#9) * NUMBER(2)\n"
    L"  10 PosX: UNARY_MINUS NUMBER(10)\n"
    L"  18 ListHitArea: FUNC_BLOCK(body#5) , FUNC_BLOCK(head#6)\n"
    L"  19 ListHitEvent: FUNC_BLOCK(poke#7)\n"
    L"  20 ListConditionEvent: FUNC_BLOCK(tick#8)\n"
    L"  22 FlagDrop: true\n"
    L"  CodeInit: number VARIABLE($n) = NUMBER(1)\n"
    L"3 MOTION_REG walkMotion\n"
    L"  0 MOTION_REG: IDENTIFIER(MOTION_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(walkMotion#3)\n"
    L"  2 ImageName: STRING(walk.png)\n"
    L"  3 Width: NUMBER(64)\n"
    L"  4 Height: NUMBER(64)\n"
    L"  Param: NUMBER(0) , NUMBER(0) , NUMBER(100)\n"
    L"  Param: NUMBER(1) , NUMBER(1) , NUMBER(100)\n"
    L"4 IMAGE_LAYER_REG shadow\n"
    L"  0 IMAGE_LAYER_REG: IDENTIFIER(IMAGE_LAYER_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(shadow#4)\n"
    L"  2 ImageName: STRING(shadow.png)\n"
    L"5 HIT_AREA_REG body\n"
    L"  0 HIT_AREA_REG: IDENTIFIER(HIT_AREA_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(body#5)\n"
    L"  2 AreaType: IDENTIFIER(RECT)\n"
    L"6 HIT_AREA_REG head\n"
    L"  0 HIT_AREA_REG: IDENTIFIER(HIT_AREA_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(head#6)\n"
    L"7 HIT_EVENT_REG poke\n"
    L"  0 HIT_EVENT_REG: IDENTIFIER(HIT_EVENT_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(poke#7)\n"
    L"  2 HitType: IDENTIFIER(LCLICK)\n"
    L"  7 MyHitArea: FUNC_BLOCK(head#6)\n"
    L"  9 FuncListEvent: FUNC_BLOCK(walk#2)\n"
    L"  Text: IDENTIFIER(Say) ( STRING(痛い) )\n"
    L"8 CONDITION_EVENT_REG tick\n"
    L"  0 CONDITION_EVENT_REG: IDENTIFIER(CONDITION_EVENT_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(tick#8)\n"
    L"  4 Condition: VARIABLE($n) >= NUMBER(3) && ! false\n"
    L"  CodeLoop: VARIABLE($n) += NUMBER(1)\n"
    L"9 BALLOON_ORDER_REG hello\n"
    L"  0 BALLOON_ORDER_REG: IDENTIFIER(BALLOON_ORDER_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(hello#9)\n"
    L"  4 FuncNameMotion: FUNC_BLOCK(balloonMotion#10)\n"
    L"  6 FuncNameTextLayer: FUNC_BLOCK(line#12)\n"
    L"  17 FuncNameTextStyle: FUNC_BLOCK(plain#13)\n"
    L"  Text: STRING(こんにちは\n)\n"
    L"10 BALLOON_MOTION_REG balloonMotion\n"
    L"  0 BALLOON_MOTION_REG: IDENTIFIER(BALLOON_MOTION_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(balloonMotion#10)\n"
    L"11 BALLOON_IMAGE_LAYER_REG frame\n"
    L"  0 BALLOON_IMAGE_LAYER_REG: IDENTIFIER(BALLOON_IMAGE_LAYER_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(frame#11)\n"
    L"12 TEXT_LAYER_REG line\n"
    L"  0 TEXT_LAYER_REG: IDENTIFIER(TEXT_LAYER_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(line#12)\n"
    L"  2 FuncNameTextStyle: FUNC_BLOCK(plain#13)\n"
    L"13 TEXT_STYLE_REG plain\n"
    L"  0 TEXT_STYLE_REG: IDENTIFIER(TEXT_STYLE_REG)\n"
    L"  1 FuncName: FUNC_BLOCK(plain#13)\n"
    L"  2 FontName: STRING(IPAGothic)\n"
    L"  3 FontSize: NUMBER(12.5)\n";

}  // namespace

TEST_F(RecordRegistryTest, WellFormedCharacterMatchesItsDump) {
    Load({Character});
    EXPECT_EQ(DumpRegistry(*registry_), CharacterDump);
    EXPECT_EQ(registry_->FindInitialRecord().Name(), L"main");
    ASSERT_NE(registry_->FindFinalRecord(), nullptr);
    EXPECT_EQ(registry_->FindFinalRecord()->Name(), L"bye");
    // head is the second hit area in the text, so it follows body at index 5.
    EXPECT_EQ(registry_->FindByName(L"head").Index(), 6);
    EXPECT_EQ(registry_->IndexesOfKind(HIT_AREA_REG), (std::vector<int>{5, 6}));
    // The character has 14 records, numbered 0 to 13. An index past the end gives a null pointer,
    // so callers can probe for it.
    EXPECT_EQ(registry_->RecordAt(14), nullptr);
    EXPECT_EQ(registry_->RecordAt(13)->Kind(), TEXT_STYLE_REG);
}

TEST_F(RecordRegistryTest, SchemasHaveTheirSlotCounts) {
    // Indexed by kind number, so a kind inserted in the middle needs its count at the same place
    // here. A kind added at the end without a count would be compared with 0, the value C++ gives
    // to the elements left out.
    const int slots[RecordKindCount] = {23, 2, 23, 6, 8, 8, 14, 7, 23, 6, 8, 7, 9};
    for (int kind = 0; kind < RecordKindCount; ++kind) {
        // This has to be an ASSERT, because the next two lines index slots 0 and 1 and would read
        // past the end of an empty schema.
        ASSERT_EQ(RecordSchema(kind).size(), static_cast<size_t>(slots[kind])) << kind;
        EXPECT_EQ(RecordSchema(kind)[0], RecordKindName(kind));
        EXPECT_EQ(RecordSchema(kind)[1], L"FuncName");
    }
    // Slots count from 0 and include the kind's own name and FuncName, so the first key special to
    // a kind has slot 2, and 22 is the last slot of a schema with 23 entries.
    EXPECT_EQ(ConfigSlotOf(ORDER_REG, L"FuncNameMotion"), 2);
    EXPECT_EQ(ConfigSlotOf(ORDER_REG, L"FlagDrop"), 22);
    EXPECT_EQ(ConfigSlotOf(INITIAL_REG, L"DebugMode"), 22);
    EXPECT_EQ(ConfigSlotOf(BALLOON_ORDER_REG, L"NextBalloonList"), 22);
    EXPECT_EQ(ConfigSlotOf(HIT_EVENT_REG, L"OnEvent"), 13);
    EXPECT_EQ(ConfigSlotOf(TEXT_STYLE_REG, L"FlagUnderline"), 8);
    // Keys are matched with their case, and an unknown key gives -1 rather than an error.
    EXPECT_EQ(ConfigSlotOf(ORDER_REG, L"funcname"), -1);
    // Numbers outside the known kinds and sections are answered with an empty schema, an empty
    // name or "Invalid", so a caller may pass them without checking first.
    EXPECT_TRUE(RecordSchema(13).empty());
    EXPECT_EQ(RecordKindName(13), L"");
    EXPECT_EQ(SectionKindName(5), L"Invalid");
}

// Each case stops the load with a fatal error. The duplicate check spans kinds and ignores
// quoting: an order record a and a motion record "a" collide. A missing FuncName is reported with
// the record's kind, whether the whole Config section is absent, the value is empty or the key is
// spelt in the wrong case.
TEST_F(RecordRegistryTest, BrokenFilesGiveTheirMessages) {
    const struct {
        const char* what;
        const char* file;
        const wchar_t* message;
    } cases[] = {
        {"duplicate FuncName",
         "<FUNC_ORDER_REG>\n<SET_CONFIG>\nFuncName = a\n</SET_CONFIG>\n</FUNC_ORDER_REG>\n"
         "<FUNC_MOTION_REG>\n<SET_CONFIG>\nFuncName = \"a\"\n</SET_CONFIG>\n</FUNC_MOTION_REG>\n",
         L"aが重複しています。"},
        {"unterminated string",
         "<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = main\nObjectID = \"moth\n</SET_CONFIG>\n</FUNC_INITIAL_REG>\n",
         L"\"で閉じられていない文字列があります。"},
        {"bad character in a code line",
         "<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = main\n</SET_CONFIG>\n"
         "<SET_CODE_INIT>\nx = 'a'\n</SET_CODE_INIT>\n</FUNC_INITIAL_REG>\n",
         L"不正な値が設定されています。"},
        {"block without Config",
         "<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = main\n</SET_CONFIG>\n</FUNC_INITIAL_REG>\n"
         "<FUNC_HIT_AREA_REG>\n<SET_TEXT>\nx\n</SET_TEXT>\n</FUNC_HIT_AREA_REG>\n",
         L"HIT_AREA_REG の FuncName がありません。"},
        {"empty FuncName",
         "<FUNC_TEXT_STYLE_REG>\n<SET_CONFIG>\nFuncName =\nFontSize = 3\n</SET_CONFIG>\n</FUNC_TEXT_STYLE_REG>\n",
         L"TEXT_STYLE_REG の FuncName がありません。"},
        {"Config without FuncName key",
         "<FUNC_FINAL_REG>\n<SET_CONFIG>\nfuncname = x\n</SET_CONFIG>\n</FUNC_FINAL_REG>\n",
         L"FINAL_REG の FuncName がありません。"},
    };
    for (const auto& c : cases) {
        // The exception breaks off the previous load at an unknown point, so each case starts with
        // a new registry.
        registry_ = std::make_unique<RecordRegistry>();
        // The case's label is added to the output, as the message alone would not tell the three
        // missing FuncName cases apart by their cause.
        EXPECT_EQ(FatalMessageOf({c.file}), c.message) << c.what;
    }
}

// In the first case bye is complete before the unknown tag and survives, while the motion block
// after it is gone. In the second the order block is closed by the wrong tag, so neither it nor
// the final block behind it is kept.
TEST_F(RecordRegistryTest, MalformedTagsLoseOnlyTheRestOfTheirFile) {
    const struct {
        const char* what;
        const char* file;
        const wchar_t* dump;
    } cases[] = {
        {"unknown kind tag after a good block",
         "<FUNC_FINAL_REG>\n<SET_CONFIG>\nFuncName = bye\n</SET_CONFIG>\n</FUNC_FINAL_REG>\n"
         "<FUNC_UNKNOWN>\n</FUNC_UNKNOWN>\n"
         "<FUNC_MOTION_REG>\n<SET_CONFIG>\nFuncName = lost\n</SET_CONFIG>\n</FUNC_MOTION_REG>\n",
         L"0 INITIAL_REG main\n  0 INITIAL_REG: IDENTIFIER(INITIAL_REG)\n  1 FuncName: FUNC_BLOCK(main#0)\n"
         L"1 FINAL_REG bye\n  0 FINAL_REG: IDENTIFIER(FINAL_REG)\n  1 FuncName: FUNC_BLOCK(bye#1)\n"},
        {"mismatched close tag",
         "<FUNC_ORDER_REG>\n<SET_CONFIG>\nFuncName = lost\n</SET_CONFIG>\n</FUNC_MOTION_REG>\n"
         "<FUNC_FINAL_REG>\n<SET_CONFIG>\nFuncName = alsoLost\n</SET_CONFIG>\n</FUNC_FINAL_REG>\n",
         L"0 INITIAL_REG main\n  0 INITIAL_REG: IDENTIFIER(INITIAL_REG)\n  1 FuncName: FUNC_BLOCK(main#0)\n"},
    };
    // Goes in as a second file, which shows that parsing starts afresh there after a broken first
    // file. Its record still gets index 0, ahead of bye from the first file, because initial
    // records are numbered before final ones.
    const char* initial = "<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = main\n</SET_CONFIG>\n</FUNC_INITIAL_REG>\n";
    for (const auto& c : cases) {
        registry_ = std::make_unique<RecordRegistry>();
        Load({c.file, initial});
        EXPECT_EQ(DumpRegistry(*registry_), c.dump) << c.what;
    }
}

// The look-ups differ in how they report nothing found. A final record is optional and gives a
// null pointer, whereas the initial record and a look-up by name throw, since they return a
// reference and have no empty value to give.
TEST_F(RecordRegistryTest, LookUpMessages) {
    Load({"<FUNC_ORDER_REG>\n<SET_CONFIG>\nFuncName = a\n</SET_CONFIG>\n</FUNC_ORDER_REG>\n"});
    EXPECT_EQ(registry_->FindFinalRecord(), nullptr);
    try {
        registry_->FindInitialRecord();
        // Reached only when the look-up returns, so a missing exception counts as a failure.
        ADD_FAILURE() << "no initial record found";
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.Message(), L"Initial 関数が存在しません。");
    }
    try {
        registry_->FindByName(L"walk");
        ADD_FAILURE() << "found a record that does not exist";
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.Message(), L"walkは存在しません。");
    }
}

// A null tree is valid input and stands for no definitions at all. The registry is then empty but
// usable, and its look-ups answer just as they do when a record is missing.
TEST_F(RecordRegistryTest, EmptyRegistry) {
    registry_->Build(nullptr);
    EXPECT_EQ(registry_->Count(), 0);
    EXPECT_EQ(registry_->FindFinalRecord(), nullptr);
    EXPECT_THROW(registry_->FindInitialRecord(), ScriptException);
}

// A record named like a kind must not turn the kind tokens of that kind
// into references: the look-ups and the truth of a reference read them.
TEST_F(RecordRegistryTest, RecordNamedLikeAKindLeavesKindTokensAlone) {
    Load({"<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = INITIAL_REG\n</SET_CONFIG>\n</FUNC_INITIAL_REG>\n"
          "<FUNC_FINAL_REG>\n<SET_CONFIG>\nFuncName = ORDER_REG\n</SET_CONFIG>\n</FUNC_FINAL_REG>\n"
          "<FUNC_ORDER_REG>\n<SET_CONFIG>\nFuncName = walk\nFuncNameMotion = ORDER_REG\n</SET_CONFIG>\n</FUNC_ORDER_REG>\n"});
    // The spelling ORDER_REG has two meanings here. In slot 0 of record 2 it is the kind and stays
    // an identifier, while as the value of FuncNameMotion it refers to the final record of that
    // name and becomes FUNC_BLOCK(ORDER_REG#1).
    EXPECT_EQ(DumpRegistry(*registry_),
              L"0 INITIAL_REG INITIAL_REG\n"
              L"  0 INITIAL_REG: IDENTIFIER(INITIAL_REG)\n"
              L"  1 FuncName: FUNC_BLOCK(INITIAL_REG#0)\n"
              L"1 FINAL_REG ORDER_REG\n"
              L"  0 FINAL_REG: IDENTIFIER(FINAL_REG)\n"
              L"  1 FuncName: FUNC_BLOCK(ORDER_REG#1)\n"
              L"2 ORDER_REG walk\n"
              L"  0 ORDER_REG: IDENTIFIER(ORDER_REG)\n"
              L"  1 FuncName: FUNC_BLOCK(walk#2)\n"
              L"  2 FuncNameMotion: FUNC_BLOCK(ORDER_REG#1)\n");
    for (const ScriptRecord& record : registry_->Records()) {
        // The token in slot 0 carries the kind as its number, and Kind() must agree with it.
        // Turning this token into a reference would change its token kind and could replace that
        // number.
        const auto& kindToken = record.ConfigSlot(0).front();
        EXPECT_EQ(kindToken.kind, Vorn::Interpreter::IDENTIFIER);
        EXPECT_EQ(kindToken.number, record.Kind());
    }
    // Both look-ups go by kind, so the final record is found at index 1 although its name is
    // ORDER_REG.
    EXPECT_EQ(registry_->FindInitialRecord().Index(), 0);
    EXPECT_EQ(registry_->FindFinalRecord()->Index(), 1);
    EXPECT_EQ(registry_->RecordAt(2)->Kind(), ORDER_REG);
}

// The kind token is the record's identity: a Config key spelt like the
// kind neither changes the kind nor leaves the record without one.
TEST_F(RecordRegistryTest, KeySpeltLikeTheKindKeepsTheKindToken) {
    // Both extra keys match the name of slot 0 in their schema. Storing the empty value would
    // leave that slot without a token, and storing 0 would put a NUMBER in place of the kind
    // token.
    Load({"<FUNC_ORDER_REG>\n<SET_CONFIG>\nORDER_REG =\nFuncName = walk\n</SET_CONFIG>\n</FUNC_ORDER_REG>\n"
          "<FUNC_MOTION_REG>\n<SET_CONFIG>\nMOTION_REG = 0\nFuncName = m\n</SET_CONFIG>\n</FUNC_MOTION_REG>\n"});
    EXPECT_EQ(registry_->FindByName(L"walk").Kind(), ORDER_REG);
    EXPECT_EQ(registry_->FindByName(L"m").Kind(), MOTION_REG);
    // Neither record may have turned into an initial one through the value written under its
    // kind's name.
    EXPECT_THROW(registry_->FindInitialRecord(), ScriptException);
}

// When a key is repeated the last value wins, so the first record is called first and PosX is 2.
// The overwritten name a + b does not clash with the order record, whose name is a, the first
// token of its value, although the slot keeps the whole expression. The key funcname matches no
// slot and is ignored.
TEST_F(RecordRegistryTest, ConfigValuesAndNames) {
    Load({"<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = a + b\nFuncName = first\n</SET_CONFIG>\n</FUNC_INITIAL_REG>\n"
          "<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = \"second\"\nfuncname = ignored\nPosX = 1\nPosX = 2\n"
          "</SET_CONFIG>\n</FUNC_INITIAL_REG>\n"
          "<FUNC_ORDER_REG>\n<SET_CONFIG>\nFuncName = a + b\nFuncNameMotion = missing\n</SET_CONFIG>\n"
          "<SET_TEXT>\nfirst\n</SET_TEXT>\n</FUNC_ORDER_REG>\n"});
    // A name without a record, such as missing, stays an identifier and is no error. The word
    // first in the Text section also stays one although a record has that name, so the resolving
    // seen in Config does not reach this section.
    EXPECT_EQ(DumpRegistry(*registry_),
              L"0 INITIAL_REG first\n"
              L"  0 INITIAL_REG: IDENTIFIER(INITIAL_REG)\n"
              L"  1 FuncName: FUNC_BLOCK(first#0)\n"
              L"1 INITIAL_REG second\n"
              L"  0 INITIAL_REG: IDENTIFIER(INITIAL_REG)\n"
              L"  1 FuncName: FUNC_BLOCK(second#1)\n"
              L"  16 PosX: NUMBER(2)\n"
              L"2 ORDER_REG a\n"
              L"  0 ORDER_REG: IDENTIFIER(ORDER_REG)\n"
              L"  1 FuncName: FUNC_BLOCK(a#2) + IDENTIFIER(b)\n"
              L"  2 FuncNameMotion: IDENTIFIER(missing)\n"
              L"  Text: IDENTIFIER(first)\n");
    // Two initial records are allowed. They keep the order of the text, and the look-up returns
    // the first.
    EXPECT_EQ(registry_->FindInitialRecord().Index(), 0);
}

TEST_F(RecordRegistryTest, MissingSectionsReadAsEmpty) {
    Load({"<FUNC_FINAL_REG>\n<SET_CONFIG>\nFuncName = bye\n</SET_CONFIG>\n"
          "<SET_CODE_LOOP>\nx=1\n\ny=2\n</SET_CODE_LOOP>\n</FUNC_FINAL_REG>\n"});
    const ScriptRecord& record = registry_->FindByName(L"bye");
    EXPECT_TRUE(record.GetSection(TextSection).lists.empty());
    // The section returned for a missing one is marked InvalidSection, which tells it apart from a
    // section that is present but empty.
    EXPECT_EQ(record.GetSection(TextSection).kind, InvalidSection);
    // The blank line between the two statements adds no list.
    EXPECT_EQ(record.GetSection(CodeLoopSection).lists.size(), 2u);
    // A final record has just two slots, so slot 5 is out of range and still reads as empty.
    EXPECT_TRUE(record.ConfigSlot(5).empty());
    // The three are Config, CodeLoop and the closing invalid section, which the record adds at its
    // end.
    ASSERT_EQ(record.Sections().size(), 3u);
    EXPECT_EQ(record.Sections().back().kind, InvalidSection);
}

TEST(ScriptRecordSections, AnInvalidSectionIsAppendedOnce) {
    // With no sections given, the record holds just the closing one. Lacking a kind token, it
    // reports RecordKindCount as its kind, a value no real kind has, and an empty name.
    ScriptRecord empty(0, {});
    ASSERT_EQ(empty.Sections().size(), 1u);
    EXPECT_EQ(empty.GetSection(ConfigSection).kind, InvalidSection);
    EXPECT_EQ(empty.Name(), L"");
    EXPECT_EQ(empty.Kind(), RecordKindCount);
    // A default-made section already counts as invalid, so the record below keeps its two sections
    // and gets no third.
    RecordSection invalid;
    ScriptRecord closed(1, {RecordSection{ParamSection, {}}, invalid});
    EXPECT_EQ(closed.Sections().size(), 2u);
    ScriptElement node(L"Config");
    // Kind 13 has no schema, so there are no slots to fill and the reader returns an invalid
    // section without lists.
    EXPECT_EQ(ReadConfigSection(13, node).kind, InvalidSection);
    EXPECT_TRUE(ReadConfigSection(13, node).lists.empty());
}

TEST_F(RecordRegistryTest, FilesWithAByteOrderMarkAndCrLfLineEnds) {
    // The text opens with the UTF-8 byte order mark, which must be gone before the first tag is
    // matched. The carriage returns must go too, as the lexer rejects them. A hex escape in C++
    // takes in all hex digits that follow, so a letter from a to f or a digit must not be put
    // straight after one.
    Load({"\xEF\xBB\xBF<FUNC_INITIAL_REG>\r\n<SET_CONFIG>\r\nFuncName = main \r\nObjectName = \"\xE8\x9B\xBE\"\r\n"
          "</SET_CONFIG>\r\n</FUNC_INITIAL_REG>\r\n"});
    const ScriptRecord& initial = registry_->FindInitialRecord();
    EXPECT_EQ(initial.Name(), L"main");
    // Slot 5 of an initial record is ObjectName. The assertion guards the call to front() below.
    ASSERT_EQ(initial.ConfigSlot(5).size(), 1u);
    // The three UTF-8 bytes of the value must arrive as one character.
    EXPECT_EQ(initial.ConfigSlot(5).front().text, L"\u86fe");
}
