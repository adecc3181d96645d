/*
 * Compares the table of built-ins with a hand-kept list of names, so adding, renaming or dropping
 * a built-in fails here until Families is changed too. The first test flattens the list into one
 * set, gathers the table's keys into another and compares them in both directions. Two more look
 * up a single family by its position in the list, and the last counts distinct handlers to show
 * which pair of names shares one. BuiltinFixture has registered the built-ins before these tests
 * run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BuiltinFixture.h"
#include "Source/Interpreter/BuiltinTable.h"

using namespace BuiltinsTest;
using namespace Vorn::Interpreter;

namespace {

// The tests below pick a family by its index in Families, so a new row belongs at the end; one put
// in the middle would shift the indexes they use.
struct Family {
    const wchar_t* title;
    std::vector<std::wstring> names;
};

// Every name a script can call, by family.
const Family Families[] = {
    {L"conversions, maths, time and strings",
     {
        L"ToInt", L"ToNum", L"ToStr", L"ToBool", L"ToFixed", L"Round", L"Floor", L"Ceil", L"Rand",
        L"GetMemoryStatus", L"GetCPUStatus", L"Year", L"Month", L"Day", L"DayOfWeek", L"DayOfYear", L"Hour",
        L"Minute", L"Second", L"IndexOfStr", L"FindKansuji", L"KansujiToNum", L"SubStr", L"StrLength",
        L"ReplaceStr", L"SelectRandomStr",
     }},
    {L"processes, folders and system actions",
     {
        L"CreateProcess", L"Execute", L"Url", L"SetVariablesFromFile", L"GetProcessDirectory",
        L"GetAppDataDirectory", L"GetStoreDirectory", L"GetObjectDirectory", L"GetObjectStoreDirectory",
        L"GetDefaultBrowserPath", L"GetDefaultMailerPath", L"DisplayOn", L"DisplayOff", L"RegisterStartup",
        L"UnregisterStartup", L"IsStartupRegistered", L"GetMasterVolume", L"SetMasterVolume",
        L"IsMasterMuted", L"MasterMute", L"MasterUnmute", L"EmptyRecycleBin", L"SystemShutdown",
        L"SystemReboot", L"GetForegroundProductName", L"GetForegroundProcessName",
        L"SendKeyEventToForegroundWindow",
     }},
    {L"saved values, commands and events",
     {
        L"ExistsValue", L"LoadValue", L"SaveValue", L"EraseValue", L"ClearValues", L"PostCommand",
        L"SetVariable", L"GetParentID", L"Dock", L"PostEvent", L"GetFuncName", L"CreateBox",
     }},
    {L"menus",
     {
        L"CreateMenu", L"DeleteMenu", L"AddMenuItem", L"AddMenuCheckItem", L"AddMenuGroupCheckItem",
        L"AddMenuSubMenu", L"AddMenuSeparator", L"InsertMenuItem", L"InsertMenuCheckItem",
        L"InsertMenuGroupCheckItem", L"InsertMenuSubMenu", L"InsertMenuSeparator", L"SetMenuItem",
        L"SetMenuCheckItem", L"SetMenuGroupCheckItem", L"SetMenuSubMenu", L"SetMenuSeparator",
        L"RemoveMenuItem", L"RemoveAllMenuItem", L"EnableMenuItem", L"DisableMenuItem", L"CheckMenuItem",
        L"UncheckMenuItem", L"CheckMenuGroupItem", L"IndexOfMenuItem", L"AddMenuObjectNames",
        L"IsPopupMenuVisible",
     }},
    {L"placement and sound",
     {
        L"IsShowing", L"Show", L"ShowCmd", L"Hide", L"HideCmd", L"SetX", L"SetXCmd", L"SetY", L"SetYCmd",
        L"Move", L"MoveCmd", L"GetBasePosX", L"GetBasePosY", L"GetScale", L"SetScale", L"SetScaleCmd",
        L"GetAlpha", L"SetAlpha", L"SetAlphaCmd", L"GetZOrder", L"SetZOrder", L"SetZOrderCmd", L"GetFrameNum",
        L"SetFrameNum", L"SetFrameNumCmd", L"BackIntoDesktop", L"BackIntoDesktopCmd", L"IsMuted", L"Unmute",
        L"Mute", L"PlayOneShot", L"IsTopmost", L"SetTopmost", L"SetNoTopmost", L"RotateImage",
     }},
    {L"balloons and text layers",
     {
        L"CreateBalloon", L"CallBalloon", L"OpenBalloon", L"CloseBalloon", L"TerminateBalloon",
        L"MoveBalloon", L"GetBalloonFrameNum", L"SetBalloonFrameNum", L"SetBalloonFrameNumCmd",
        L"BalloonToTop", L"Open", L"Close", L"ClearText", L"Wait", L"SetTextStyle", L"SetFont",
        L"SetFontSize", L"SetFontColor", L"SetFontQuality", L"SetSpeed", L"LinkText", L"SetLinkTextColor",
        L"SetLinkTextUnderline",
     }},
    {L"application and speech",
     {
        L"ShowAboutDialog", L"LoadFontFile", L"LoadImage", L"Exit", L"GetUserInput",
        L"StartSpeechRecognition", L"StopSpeechRecognition", L"IsSpeechRecognitionStarted",
        L"SetSpeechRecognitionContinuous",
     }},
};

class BuiltinNames : public BuiltinFixture {};

// Handlers that tests register for themselves.
bool IsTestName(const std::wstring& name) { return name.rfind(L"Test", 0) == 0 || name.rfind(L"Fake", 0) == 0; }

}  // namespace

// The table holds exactly the 159 names of the families, each with a handler.
TEST_F(BuiltinNames, TheTableHoldsExactlyTheKnownNames) {
    // The set drops repeats while total counts each entry, so both are needed: a name listed twice
    // in place of another leaves total at 159 but known at 158.
    std::set<std::wstring> known;
    std::size_t total = 0;
    for (const Family& family : Families) {
        known.insert(family.names.begin(), family.names.end());
        total += family.names.size();
    }
    // These two stop the test at once, because comparing the table with a faulty list would only
    // report misleading differences.
    ASSERT_EQ(total, 159u);
    ASSERT_EQ(known.size(), 159u);

    std::set<std::wstring> registered;
    for (const auto& entry : Builtins()) {
        // Other suites in the same program add handlers of their own, such as TestRecord, and may
        // have run earlier. Skipping them by prefix keeps the result independent of test order.
        if (IsTestName(entry.first)) continue;
        EXPECT_NE(entry.second, nullptr) << testing::PrintToString(entry.first);
        registered.insert(entry.first);
    }
    // One loop for each direction, so that a failure prints the very name that is missing from the
    // table or from the list.
    for (const std::wstring& name : known)
        EXPECT_TRUE(registered.count(name)) << "missing " << testing::PrintToString(name);
    for (const std::wstring& name : registered)
        EXPECT_TRUE(known.count(name)) << "unknown name " << testing::PrintToString(name);
    EXPECT_EQ(registered, known);
}

TEST_F(BuiltinNames, BalloonsAndTextLayersAreAllThere) {
    // Index 5 is the sixth row, the balloons and text layers. FindBuiltin reports an unknown name
    // with the table's end iterator.
    for (const std::wstring& name : Families[5].names)
        EXPECT_NE(FindBuiltin(name), Builtins().end()) << testing::PrintToString(name);
}

TEST_F(BuiltinNames, ConversionsMathsTimeAndStringsAreAllThere) {
    // Index 0 is the first row of Families.
    for (const std::wstring& name : Families[0].names)
        EXPECT_NE(FindBuiltin(name), Builtins().end()) << testing::PrintToString(name);
}

// Two names share one handler; the rest have one each.
TEST_F(BuiltinNames, OnlyTheSpeechSwitchSharesTheStatusHandler) {
    // Equal function pointers collapse in the set, so each name that reuses a handler makes the
    // set one smaller than the count of names.
    std::set<BuiltinFunction> handlers;
    std::size_t names = 0;
    for (const auto& entry : Builtins()) {
        if (IsTestName(entry.first)) continue;
        handlers.insert(entry.second);
        ++names;
    }
    // With 159 names this expects 158 handlers. A second shared pair, or a third name on the same
    // handler, would give 157 and fail.
    EXPECT_EQ(handlers.size(), names - 1);
    // Both lookups must succeed before the last line follows them with the arrow, since the end
    // iterator can't be dereferenced.
    ASSERT_NE(FindBuiltin(L"SetSpeechRecognitionContinuous"), Builtins().end());
    ASSERT_NE(FindBuiltin(L"GetCPUStatus"), Builtins().end());
    EXPECT_EQ(FindBuiltin(L"SetSpeechRecognitionContinuous")->second, FindBuiltin(L"GetCPUStatus")->second);
}
