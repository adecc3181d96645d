/*
 * Runs the menu built-ins as script text against a character that owns a real MenuManager, then
 * checks the menus themselves. The fixture installs a caller lookup that leads the built-ins to
 * that character. Shape turns a menu into one line of text, so a test can compare all its items at
 * once. Click runs an item's stored code on the engine, where TestRecord notes which code ran and
 * with what value. The tests share the global recorded and acting, which the fixture sets before
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltinFixture.h"
#include "Framework/Gui/MenuItem.h"
#include "Framework/Gui/MenuWidget.h"
#include "Source/GameComponent/ScriptObject/MenuManager.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

using namespace BuiltinsTest;
using namespace Vorn::Interpreter;
using Vorn::GameComponent::MenuManager;

namespace {

// A registered character as the menu built-ins list it.
class NamedCharacter : public BuiltinCaller {
public:
    NamedCharacter(std::wstring objectId, std::wstring objectName)
        : objectId(std::move(objectId)), objectName(std::move(objectName)) {}
    // A listed character is only asked for its ID and name, so a command sent to it is dropped.
    void QueueCommand(TokenList) override {}
    std::wstring ObjectID() const override { return objectId; }
    std::wstring ObjectName() const override { return objectName; }

    std::wstring objectId;
    std::wstring objectName;
};

// A character with real menus, a popup flag and a registry of its own.
class FakeCharacter : public BuiltinCaller {
public:
    void QueueCommand(TokenList call) override { queued.push_back(std::move(call)); }
    MenuManager* Menus() override { return &menus; }
    bool IsPopupMenuVisible() const override { return popupVisible; }
    // The pointers lead into registered itself, so they hold only until that vector changes. The
    // list is therefore built anew on each call.
    std::vector<BuiltinCaller*> Characters() override {
        std::vector<BuiltinCaller*> characters;
        for (NamedCharacter& character : registered) characters.push_back(&character);
        return characters;
    }

    MenuManager menus;
    bool popupVisible = false;
    std::vector<NamedCharacter> registered;
    std::vector<TokenList> queued;
};

// The lookup receives nothing but the engine, so the character has to be reachable from outside
// the fixture. Null means that no character is acting.
FakeCharacter* acting = nullptr;
BuiltinCaller* FindActing(const ScriptEngine&) { return acting; }

// What clicked code hands over, in order.
std::vector<std::wstring> recorded;
// Reads its one argument as text, so a number is recorded as its digits: TestRecord(-2) adds "-2".
Value* TestRecord(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"TestRecord");
    recorded.push_back(args.Text());
    return engine.MakeNumValue(0);
}

// The built-ins that answer number 0 when called without arguments. IsPopupMenuVisible is left out
// because it answers with a bool.
const wchar_t* const MenuNames[] = {
    L"CreateMenu", L"DeleteMenu", L"AddMenuItem", L"AddMenuCheckItem", L"AddMenuGroupCheckItem",
    L"AddMenuSubMenu", L"AddMenuSeparator", L"InsertMenuItem", L"InsertMenuCheckItem",
    L"InsertMenuGroupCheckItem", L"InsertMenuSubMenu", L"InsertMenuSeparator", L"SetMenuItem",
    L"SetMenuCheckItem", L"SetMenuGroupCheckItem", L"SetMenuSubMenu", L"SetMenuSeparator", L"RemoveMenuItem",
    L"RemoveAllMenuItem", L"EnableMenuItem", L"DisableMenuItem", L"CheckMenuItem", L"UncheckMenuItem",
    L"CheckMenuGroupItem", L"IndexOfMenuItem", L"AddMenuObjectNames",
};

// The test framework builds a new fixture for each test, so every test starts with a character
// that has no menus.
class MenuFunctions : public BuiltinFixture {
protected:
    // This hides the base version, which must therefore be called by name; without it the engine
    // would know none of the built-ins under test.
    static void SetUpTestSuite() {
        BuiltinFixture::SetUpTestSuite();
        RegisterBuiltin(L"TestRecord", TestRecord);
    }
    // The list of recorded values outlives a test, so it is emptied here, or clicks from an
    // earlier test would show up in this one.
    void SetUp() override {
        recorded.clear();
        acting = &character;
        SetCallerLookup(FindActing);
    }
    // The character dies with the fixture, so both ways to reach it are cut before a later suite
    // evaluates anything.
    void TearDown() override {
        SetCallerLookup(nullptr);
        acting = nullptr;
    }

    // One word per item: "-" a separator, ">label:sub" a submenu item (sub
    // "?" when it opens nothing), a text item's label with "[x]" when
    // checked and "(off)" when disabled. "(none)" when there is no menu.
    std::wstring Shape(const std::wstring& name) {
        // The menu is read straight from the character and not through a built-in, so a fault in
        // the script functions can't hide itself.
        Marl::Gui::MenuWidget* menu = character.menus.GetMenu(name);
        if (menu == nullptr) return L"(none)";
        std::wstring shape;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            Marl::Gui::MenuItem* item = menu->Item(i);
            if (!shape.empty()) shape += L" ";
            // Separators and submenu items end their turn early, so the check and enabled marks
            // appear on text items only.
            if (item->Kind() == Marl::Gui::MenuItem::SeparatorKind) {
                shape += L"-";
                continue;
            }
            if (item->Kind() == Marl::Gui::MenuItem::SubMenuKind) {
                std::wstring sub = L"?";
                // A submenu is recognised by comparing pointers with the menus of the three names
                // the tests use. The null check matters: an item that opens nothing would
                // otherwise match a candidate name that has no menu.
                for (const wchar_t* candidate : {L"sub", L"other", L"m"})
                    if (item->SubMenu() != nullptr && item->SubMenu() == character.menus.GetMenu(candidate))
                        sub = candidate;
                shape += L">" + item->Text() + L":" + sub;
                continue;
            }
            shape += item->Text();
            if (item->IsChecked()) shape += L"[x]";
            if (!item->IsEnabled()) shape += L"(off)";
        }
        return shape;
    }
    // Clicks the item, running its code on the engine as the character would.
    void Click(const std::wstring& menu, int index) {
        // The menu and the item must exist, as neither is checked for null here.
        const int id = character.menus.GetMenu(menu)->Item(index)->CommandId();
        // RunCommand chooses between the on and the off code and also updates the check marks; the
        // callback only evaluates the code it is handed.
        character.menus.RunCommand(id, [this](const TokenList& code) { engine.EvaluateSetting(code); });
    }
    void Script(const std::vector<std::wstring>& lines) { Run(lines); }

    FakeCharacter character;
};

}  // namespace

TEST_F(MenuFunctions, WithoutACharacterNothingIsReadOrChanged) {
    // The lookup stays installed but now finds nobody.
    acting = nullptr;
    Script({L"number $a = 0"});
    for (const wchar_t* name : MenuNames) {
        const std::wstring n = name;
        // Without a character the arguments aren't read at all. An empty call succeeds, while
        // anything between the parentheses stands where ')' is expected and gives the unclosed
        // message.
        EXPECT_EQ(Outcome(n + L"()"), L"num 0") << testing::PrintToString(n);
        EXPECT_EQ(Outcome(n + L"(\"m\")"), Unclosed(n)) << testing::PrintToString(n);
        EXPECT_EQ(Outcome(n + L"($a = 1)"), Unclosed(n)) << testing::PrintToString(n);
    }
    EXPECT_EQ(Outcome(L"IsPopupMenuVisible()"), L"bool false");
    // Each function was also called with $a = 1 as its argument. The variable is still 0, so the
    // expression was never evaluated.
    EXPECT_EQ(Text(L"$a"), L"0");

    // A character without menus is no different.
    SetCallerLookup([](const ScriptEngine&) -> BuiltinCaller* {
        // Only the one function is overridden, so the rest answers with the defaults of
        // BuiltinCaller. The object is static because the returned pointer must stay valid after
        // the lookup returns.
        static struct : BuiltinCaller {
            void QueueCommand(TokenList) override {}
        } bare;
        return &bare;
    });
    EXPECT_EQ(Outcome(L"AddMenuItem(\"m\", \"\", \"a\", 1)"), Unclosed(L"AddMenuItem"));
    EXPECT_EQ(Outcome(L"AddMenuObjectNames(\"m\")"), Unclosed(L"AddMenuObjectNames"));
    // Shape looks at the fixture's own character, which these calls must not have reached.
    EXPECT_EQ(Shape(L"m"), L"(none)");
}

TEST_F(MenuFunctions, NoArgumentsGiveNumberZeroAndChangeNothing) {
    // This time a character is present, so the zero comes from the missing arguments and not from
    // a missing caller.
    for (const wchar_t* name : MenuNames)
        EXPECT_EQ(Outcome(std::wstring(name) + L"()"), L"num 0") << testing::PrintToString(std::wstring(name));
    // With a name to list, the call would have something to add if it took the missing menu name
    // for an empty one.
    character.registered = {{L"a", L"Alice"}};
    EXPECT_EQ(Outcome(L"AddMenuObjectNames()"), L"num 0");
    EXPECT_EQ(Shape(L""), L"(none)");
    // The empty calls must not have reserved any command IDs either.
    EXPECT_EQ(Vorn::GameComponent::MenuCommandIdsInUse(), 0);
}

TEST_F(MenuFunctions, ThePopupQuestionGoesToTheCharacter) {
    EXPECT_EQ(Outcome(L"IsPopupMenuVisible()"), L"bool false");
    character.popupVisible = true;
    EXPECT_EQ(Outcome(L"IsPopupMenuVisible()"), L"bool true");
    // The function takes no arguments, so even one leaves the call unclosed.
    EXPECT_EQ(Outcome(L"IsPopupMenuVisible(1)"), Unclosed(L"IsPopupMenuVisible"));
}

TEST_F(MenuFunctions, AddingBuildsTheMenuInOrder) {
    // The check state is read as a truth value: true and "yes" check the item, 0 and false don't.
    // The submenu item names "sub" before anything was added to that menu, and must open the same
    // menu that later receives "inner". Indexes count from 0, and -1 stands for an unknown label
    // as well as for an unknown menu.
    const Expectation cases[] = {
        {L"AddMenuItem(\"m\", \"spare\", \"one\", TestRecord(1))", L"num 0"},
        {L"AddMenuCheckItem(\"m\", true, \"\", \"\", \"two\", TestRecord(2), TestRecord(-2))", L"num 0"},
        {L"AddMenuCheckItem(\"m\", 0, \"\", \"\", \"three\", TestRecord(3), TestRecord(-3))", L"num 0"},
        {L"AddMenuGroupCheckItem(\"m\", \"g\", \"yes\", \"\", \"\", \"four\", TestRecord(4))", L"num 0"},
        {L"AddMenuGroupCheckItem(\"m\", \"g\", false, \"\", \"\", \"five\", TestRecord(5))", L"num 0"},
        {L"AddMenuSeparator(\"m\")", L"num 0"},
        {L"AddMenuSubMenu(\"m\", \"sub\", \"\", \"more\")", L"num 0"},
        {L"AddMenuItem(\"sub\", \"\", \"inner\", TestRecord(6))", L"num 0"},
        {L"IndexOfMenuItem(\"m\", \"three\")", L"num 2"},
        {L"IndexOfMenuItem(\"m\", \"absent\")", L"num -1"},
        {L"IndexOfMenuItem(\"nowhere\", \"one\")", L"num -1"},
    };
    ExpectOutcomes(cases);
    EXPECT_EQ(Shape(L"m"), L"one two[x] three four[x] five - >more:sub");
    EXPECT_EQ(Shape(L"sub"), L"inner");

    // The recorded values tell which code ran: "two" was checked and gives its off value -2, while
    // "three" was not and gives its on value 3.
    Click(L"m", 0);
    Click(L"m", 1);  // unchecks
    Click(L"m", 2);  // checks
    Click(L"m", 4);  // radio: moves the group's selection
    EXPECT_EQ(recorded, (std::vector<std::wstring>{L"1", L"-2", L"3", L"5"}));
    EXPECT_EQ(Shape(L"m"), L"one two three[x] four five[x] - >more:sub");
}

TEST_F(MenuFunctions, InsertingPutsItemsAtTheIndex) {
    // Two plain items to insert around; each row below works on the result of the row before it.
    Script({L"AddMenuItem(\"m\", \"\", \"a\", 0)", L"AddMenuItem(\"m\", \"\", \"b\", 0)"});
    // Starting from a b, the calls give: a x b, then c a x b, c a r x b, c - a r x b, the submenu
    // in front of all that, and last y at index 1. The group function takes its group name before
    // the index.
    const Expectation cases[] = {
        {L"InsertMenuItem(\"m\", 1, \"\", \"x\", TestRecord(\"x\"))", L"num 0"},
        {L"InsertMenuCheckItem(\"m\", 0, true, \"\", \"\", \"c\", TestRecord(\"on\"), TestRecord(\"off\"))",
         L"num 0"},
        {L"InsertMenuGroupCheckItem(\"m\", \"g\", 2, true, \"\", \"\", \"r\", TestRecord(\"r\"))", L"num 0"},
        {L"InsertMenuSeparator(\"m\", 1)", L"num 0"},
        {L"InsertMenuSubMenu(\"m\", 0, \"sub\", \"\", \"more\")", L"num 0"},
        // An index is truncated toward zero.
        {L"InsertMenuItem(\"m\", 1.9, \"\", \"y\", 0)", L"num 0"},
    };
    ExpectOutcomes(cases);
    EXPECT_EQ(Shape(L"m"), L">more:sub y c[x] - a r[x] x b");
    // Item 2 is "c", inserted as checked, so the click runs its off code. Item 6 is "x", which was
    // inserted first at index 1 and pushed back by the later calls.
    Click(L"m", 2);
    Click(L"m", 6);
    EXPECT_EQ(recorded, (std::vector<std::wstring>{L"off", L"x"}));
}

TEST_F(MenuFunctions, SettingReplacesOnlyAValidIndex) {
    // Five plain items, one for each kind that replaces them below, and a menu for the submenu
    // item to open.
    Script({L"AddMenuItem(\"m\", \"\", \"a\", 0)", L"AddMenuItem(\"m\", \"\", \"b\", 0)",
            L"AddMenuItem(\"m\", \"\", \"c\", 0)", L"AddMenuItem(\"m\", \"\", \"d\", 0)",
            L"AddMenuItem(\"m\", \"\", \"e\", 0)", L"AddMenuItem(\"sub\", \"\", \"s\", 0)"});
    Script({L"SetMenuItem(\"m\", 0, \"\", \"A\", TestRecord(\"A\"))",
            L"SetMenuCheckItem(\"m\", 1, true, \"\", \"\", \"B\", TestRecord(\"on\"), TestRecord(\"off\"))",
            L"SetMenuGroupCheckItem(\"m\", \"g\", 2, true, \"\", \"\", \"C\", TestRecord(\"C\"))",
            L"SetMenuSubMenu(\"m\", 3, \"sub\", \"\", \"D\")", L"SetMenuSeparator(\"m\", 4)"});
    // The count stays at five: each call replaced the item at its index and moved no other.
    EXPECT_EQ(Shape(L"m"), L"A B[x] C[x] >D:sub -");
    Click(L"m", 0);
    Click(L"m", 1);
    EXPECT_EQ(recorded, (std::vector<std::wstring>{L"A", L"off"}));

    // Beyond the items, or before them, nothing changes.
    Script({L"SetMenuItem(\"m\", 5, \"\", \"X\", 0)",
            L"SetMenuCheckItem(\"m\", -1, true, \"\", \"\", \"X\", 0, 0)",
            L"SetMenuGroupCheckItem(\"m\", \"g\", 9, true, \"\", \"\", \"X\", 0)",
            L"SetMenuSubMenu(\"m\", 5, \"sub\", \"\", \"X\")", L"SetMenuSubMenu(\"m\", -1, \"sub\", \"\", \"X\")",
            L"SetMenuSeparator(\"m\", 5)", L"SetMenuSeparator(\"none\", 0)"});
    // The mark on "B" went with the click above, not with these calls. The valid indexes are 0 to
    // 4, so 5 tests the first one past the end.
    EXPECT_EQ(Shape(L"m"), L"A B C[x] >D:sub -");
    // Setting an item in an unknown menu doesn't create that menu.
    EXPECT_EQ(Shape(L"none"), L"(none)");
}

TEST_F(MenuFunctions, StatesRemovalAndWholeMenus) {
    Script({L"AddMenuItem(\"m\", \"\", \"a\", 0)", L"AddMenuItem(\"m\", \"\", \"b\", 0)",
            L"AddMenuItem(\"m\", \"\", \"c\", 0)"});
    // Index 7 lies past the three items and is ignored without an error.
    Script({L"DisableMenuItem(\"m\", 1)", L"DisableMenuItem(\"m\", 7)"});
    EXPECT_EQ(Shape(L"m"), L"a b(off) c");
    // Here the text "2" is read as an index. CheckMenuItem and its relatives take a text as a
    // label instead.
    Script({L"EnableMenuItem(\"m\", 1)", L"DisableMenuItem(\"m\", \"2\")"});
    EXPECT_EQ(Shape(L"m"), L"a b c(off)");
    // Removal closes the gap, and "c" stays disabled at its new index.
    Script({L"RemoveMenuItem(\"m\", 0)", L"RemoveMenuItem(\"m\", 5)"});
    EXPECT_EQ(Shape(L"m"), L"b c(off)");
    Script({L"RemoveAllMenuItem(\"m\")"});
    // An emptied menu still exists: its shape is the empty text and not "(none)".
    EXPECT_EQ(Shape(L"m"), L"");
    // Creating a menu under a name already in use leaves an empty one, so the item just added is
    // gone.
    Script({L"AddMenuItem(\"m\", \"\", \"a\", 0)", L"CreateMenu(\"m\")"});
    EXPECT_EQ(Shape(L"m"), L"");
    Script({L"CreateMenu(\"other\")"});
    EXPECT_EQ(Shape(L"other"), L"");
    Script({L"DeleteMenu(\"m\")", L"DeleteMenu(\"other\")"});
    EXPECT_EQ(Shape(L"m"), L"(none)");
    EXPECT_EQ(Shape(L"other"), L"(none)");
    // Items have been dropped by removal, by clearing and by creating the menu again; each way
    // must give its command ID back.
    EXPECT_EQ(Vorn::GameComponent::MenuCommandIdsInUse(), 0);
}

TEST_F(MenuFunctions, ItemsAreFoundByLabelTextOrByNumber) {
    Script({L"AddMenuCheckItem(\"m\", false, \"\", \"\", \"a\", 0, 0)",
            L"AddMenuCheckItem(\"m\", false, \"\", \"\", \"b\", 0, 0)",
            L"AddMenuCheckItem(\"m\", false, \"\", \"\", \"c\", 0, 0)"});
    Script({L"CheckMenuItem(\"m\", \"b\")"});
    EXPECT_EQ(Shape(L"m"), L"a b[x] c");
    // A number is an index from 0, so 2 means "c".
    Script({L"CheckMenuItem(\"m\", 2)"});
    EXPECT_EQ(Shape(L"m"), L"a b[x] c[x]");
    // The difference is the number 0, so a computed index works like a written one and checks "a".
    // The unknown label changes nothing.
    Script({L"CheckMenuItem(\"m\", \"none\")", L"CheckMenuItem(\"m\", 1.7 - 1.7)"});
    EXPECT_EQ(Shape(L"m"), L"a[x] b[x] c[x]");
    // A text is always a label, even one that reads as a number.
    Script({L"UncheckMenuItem(\"m\", \"1\")", L"UncheckMenuItem(\"m\", \"c\")", L"UncheckMenuItem(\"m\", true)"});
    // "c" was found by its label, and "b" by true, which counts as the number 1. The text "1"
    // matches no label and has no effect.
    EXPECT_EQ(Shape(L"m"), L"a[x] b c");

    Script({L"RemoveAllMenuItem(\"r\")", L"AddMenuGroupCheckItem(\"r\", \"g\", true, \"\", \"\", \"x\", 0)",
            L"AddMenuGroupCheckItem(\"r\", \"g\", false, \"\", \"\", \"y\", 0)",
            L"AddMenuGroupCheckItem(\"r\", \"g\", false, \"\", \"\", \"z\", 0)"});
    Script({L"CheckMenuGroupItem(\"r\", \"z\")"});
    // Checking "z" takes the mark from "x", since one group holds one selection.
    EXPECT_EQ(Shape(L"r"), L"x y z[x]");
    // Index 1 selects "y"; the unknown label after it must leave that selection alone.
    Script({L"CheckMenuGroupItem(\"r\", 1)", L"CheckMenuGroupItem(\"r\", \"none\")"});
    EXPECT_EQ(Shape(L"r"), L"x y[x] z");
}

TEST_F(MenuFunctions, MissingAndSurplusArguments) {
    // A missing argument gives the message for a malformed call, a surplus one the message for a
    // missing ')'. Many rows leave out a spare argument, which shifts the rest to the left: in
    // AddMenuItem("m", "a", 0) the "a" is taken as the spare, 0 as the label, and the code is
    // missing.
    const Expectation cases[] = {
        {L"AddMenuItem(\"m\", \"\", \"a\")", L"呼び出された命令AddMenuItemの記述が不正です。"},
        {L"AddMenuItem(\"m\", \"a\", 0)", L"呼び出された命令AddMenuItemの記述が不正です。"},
        {L"AddMenuItem(\"m\", \"\", \"a\", 0, 1)", L"呼び出された命令AddMenuItemが')'で閉じられていません。"},
        {L"CreateMenu(\"m\", 1)", L"呼び出された命令CreateMenuが')'で閉じられていません。"},
        {L"DeleteMenu(\"m\", 1)", L"呼び出された命令DeleteMenuが')'で閉じられていません。"},
        {L"AddMenuCheckItem(\"m\", true, \"\", \"\", \"a\", 0)",
         L"呼び出された命令AddMenuCheckItemの記述が不正です。"},
        {L"AddMenuGroupCheckItem(\"m\", \"g\", true, \"\", \"a\", 0)",
         L"呼び出された命令AddMenuGroupCheckItemの記述が不正です。"},
        {L"AddMenuSubMenu(\"m\", \"sub\", \"a\")", L"呼び出された命令AddMenuSubMenuの記述が不正です。"},
        {L"AddMenuSeparator(\"m\", 0)", L"呼び出された命令AddMenuSeparatorが')'で閉じられていません。"},
        {L"InsertMenuItem(\"m\", 0, \"a\", 0)", L"呼び出された命令InsertMenuItemの記述が不正です。"},
        {L"InsertMenuCheckItem(\"m\", 0, true, \"\", \"a\", 0, 0)",
         L"呼び出された命令InsertMenuCheckItemの記述が不正です。"},
        {L"InsertMenuGroupCheckItem(\"m\", \"g\", 0, true, \"\", \"a\", 0)",
         L"呼び出された命令InsertMenuGroupCheckItemの記述が不正です。"},
        {L"InsertMenuSubMenu(\"m\", 0, \"sub\", \"a\")", L"呼び出された命令InsertMenuSubMenuの記述が不正です。"},
        {L"InsertMenuSeparator(\"m\")", L"呼び出された命令InsertMenuSeparatorの記述が不正です。"},
        {L"SetMenuItem(\"m\", 0, \"a\", 0)", L"呼び出された命令SetMenuItemの記述が不正です。"},
        {L"SetMenuCheckItem(\"m\", 0, true, \"\", \"a\", 0, 0)",
         L"呼び出された命令SetMenuCheckItemの記述が不正です。"},
        {L"SetMenuGroupCheckItem(\"m\", \"g\", 0, true, \"\", \"a\", 0)",
         L"呼び出された命令SetMenuGroupCheckItemの記述が不正です。"},
        {L"SetMenuSubMenu(\"m\", 0, \"sub\", \"a\")", L"呼び出された命令SetMenuSubMenuの記述が不正です。"},
        {L"SetMenuSeparator(\"m\")", L"呼び出された命令SetMenuSeparatorの記述が不正です。"},
        {L"RemoveMenuItem(\"m\")", L"呼び出された命令RemoveMenuItemの記述が不正です。"},
        {L"RemoveAllMenuItem(\"m\", 0)", L"呼び出された命令RemoveAllMenuItemが')'で閉じられていません。"},
        {L"EnableMenuItem(\"m\")", L"呼び出された命令EnableMenuItemの記述が不正です。"},
        {L"DisableMenuItem(\"m\", 0, 0)", L"呼び出された命令DisableMenuItemが')'で閉じられていません。"},
        {L"CheckMenuItem(\"m\")", L"呼び出された命令CheckMenuItemの記述が不正です。"},
        {L"UncheckMenuItem(\"m\", 0, 0)", L"呼び出された命令UncheckMenuItemが')'で閉じられていません。"},
        {L"CheckMenuGroupItem(\"m\")", L"呼び出された命令CheckMenuGroupItemの記述が不正です。"},
        {L"IndexOfMenuItem(\"m\")", L"呼び出された命令IndexOfMenuItemの記述が不正です。"},
        {L"IndexOfMenuItem(\"m\", \"a\", 0)", L"呼び出された命令IndexOfMenuItemが')'で閉じられていません。"},
        {L"AddMenuObjectNames(\"m\", 0)", L"呼び出された命令AddMenuObjectNamesが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
}

TEST_F(MenuFunctions, AFailedCallKeepsWhatItAlreadyDid) {
    // A missing argument fails before the menu is touched; a surplus one
    // only after the function acted.
    EXPECT_EQ(Outcome(L"AddMenuItem(\"m\", \"\", \"a\")"), L"呼び出された命令AddMenuItemの記述が不正です。");
    // The failed call didn't even create the menu.
    EXPECT_EQ(Shape(L"m"), L"(none)");
    EXPECT_EQ(Outcome(L"AddMenuItem(\"m\", \"\", \"a\", 0, 1)"), Unclosed(L"AddMenuItem"));
    EXPECT_EQ(Shape(L"m"), L"a");
}

TEST_F(MenuFunctions, SpareArgumentsAreEvaluatedInOrderAndDropped) {
    Script({L"number $a = 0", L"string $order = \"\""});
    // Assignments serve as arguments because each leaves a trace of when it was evaluated. The
    // first one is also the check state, and its text "c" counts as true.
    Script({L"AddMenuCheckItem(\"m\", $order += \"c\", $order += \"1\", $order += \"2\", \"x\", 0, 0)",
            L"AddMenuItem(\"m\", $a += 1, \"y\", 0)",
            L"InsertMenuSubMenu(\"m\", 0, \"sub\", $a += 10, \"z\")"});
    // The check state was evaluated first and the two spares after it, each of them once.
    EXPECT_EQ(Text(L"$order"), L"c12");
    // The spares of both other calls were evaluated too: 1 + 10.
    EXPECT_EQ(Text(L"$a"), L"11");
    EXPECT_EQ(Shape(L"m"), L">z:sub x[x] y");
}

TEST_F(MenuFunctions, CodeKeepsTheVariablesOfTheTimeOfTheCall) {
    Script({L"number $x = 5", L"string $who = \"first\""});
    // The code arguments are stored, not run, with the variables' present values put in.
    Script({L"AddMenuItem(\"m\", \"\", \"a\", TestRecord($x))",
            L"AddMenuCheckItem(\"m\", false, \"\", \"\", \"b\", TestRecord($who + \" on\"), TestRecord($who + \" off\"))"});
    // Both variables change between the calls and the clicks, so code that read them late would
    // record 6 and "second".
    Script({L"$x = 6", L"$who = \"second\""});
    Click(L"m", 0);
    // The item starts unchecked, so the first click runs the on code and the second the off code.
    // Both still use the old value.
    Click(L"m", 1);
    Click(L"m", 1);
    EXPECT_EQ(recorded, (std::vector<std::wstring>{L"5", L"first on", L"first off"}));

    // Since variables are resolved at the call, an unknown one fails there and not at a later
    // click, and the item isn't added.
    EXPECT_EQ(Outcome(L"AddMenuItem(\"m\", \"\", \"c\", TestRecord($nowhere))"), L"変数'$nowhere'が見つかりません。");
    EXPECT_EQ(Shape(L"m"), L"a b");
}

TEST_F(MenuFunctions, ObjectNamesBecomeCheckItemsThatPostShowAndHide) {
    // The ID MAIN_OBJECT is left out of the menu. The comparison respects case, so main_object is
    // listed like any other.
    character.registered = {{L"MAIN_OBJECT", L"Main"}, {L"alice", L"Alice"}, {L"main_object", L"Small"},
                            {L"bob", L"Bob"}};
    EXPECT_EQ(Outcome(L"AddMenuObjectNames(\"chars\")"), L"num 0");
    EXPECT_EQ(Shape(L"chars"), L"Alice[x] Small[x] Bob[x]");

    // Item 2 is Bob: the main object has no entry, so the menu's indexes differ from those of
    // registered.
    const Vorn::GameComponent::MenuCommand* command =
        character.menus.FindCommand(character.menus.GetMenu(L"chars")->Item(2)->CommandId());
    ASSERT_NE(command, nullptr);
    // Writes each token as its kind and its text, such as "2:bob", so the comparison catches a
    // wrong kind as well as a wrong text.
    auto describe = [](const TokenList& code) {
        std::vector<std::wstring> words;
        for (const Token& token : code) words.push_back(std::to_wstring(token.kind) + L":" + token.text);
        return words;
    };
    // Spelled out, this is PostCommand("bob", Show() | CheckMenuItem("chars", "Bob")). The command
    // is addressed by ID, while the menu item is found by the object's name, which is its label.
    const std::vector<std::wstring> on = {
        L"0:PostCommand", L"55:(", L"2:bob", L"53:,", L"0:Show", L"55:(", L"56:)", L"43:|",
        L"0:CheckMenuItem", L"55:(", L"2:chars", L"53:,", L"2:Bob", L"56:)", L"56:)",
    };
    // The off code differs in two words only: index 4, the call on the character, and index 8, the
    // call on the menu.
    std::vector<std::wstring> off = on;
    off[4] = L"0:Hide";
    off[8] = L"0:UncheckMenuItem";
    EXPECT_EQ(describe(command->code), on);
    EXPECT_EQ(describe(command->offCode), off);
    EXPECT_EQ(command->kind, Vorn::GameComponent::MenuCommand::Check);

    // The empty menu takes nothing; the names are read each time.
    EXPECT_EQ(Outcome(L"AddMenuObjectNames(\"\")"), L"num 0");
    // With Bob gone from the registry, the second call adds just the two remaining names. They go
    // behind the old items, which are neither replaced nor merged.
    character.registered.pop_back();
    Script({L"AddMenuObjectNames(\"chars\")"});
    EXPECT_EQ(Shape(L"chars"), L"Alice[x] Small[x] Bob[x] Alice[x] Small[x]");
}
