#include "Source/GameComponent/MenuManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vorn::GameComponent;
using Vorn::Interpreter::Token;
using Vorn::Interpreter::TokenList;

namespace {

// Code is told apart by the text of its one token.
TokenList Code(const wchar_t* name) { return {Vorn::Interpreter::MakeStringToken(name)}; }

class MenuManagerTest : public ::testing::Test {
protected:
    // Looks up menu and item without a null check, so both must exist when a test calls this.
    int IdAt(const wchar_t* menu, int index) { return menus.GetMenu(menu)->Item(index)->CommandId(); }
    bool CheckedAt(const wchar_t* menu, int index) { return menus.GetMenu(menu)->Item(index)->IsChecked(); }
    // Chooses the item and tells which code ran.
    std::wstring Choose(int commandId) {
        // "(none)" stays when no code was run, and differs from the empty text that stands for a
        // command with empty code. The callback writes to a local variable, so it has to run
        // before RunCommand returns.
        std::wstring ran = L"(none)";
        menus.RunCommand(commandId, [&ran](const TokenList& code) { ran = code.empty() ? L"" : code[0].text; });
        return ran;
    }

    MenuManager menus;
};

}  // namespace

TEST_F(MenuManagerTest, ItemsMakeTheirMenuAndIdsAreReusedLowestFirst) {
    // The count does not belong to this manager, so ids left behind elsewhere would shift the
    // exact numbers expected below.
    ASSERT_EQ(MenuCommandIdsInUse(), 0);
    menus.AddItem(L"", L"nothing", Code(L"x"));
    EXPECT_EQ(MenuCommandIdsInUse(), 0);

    menus.AddItem(L"m", L"one", Code(L"a"));
    menus.AddItem(L"m", L"two", Code(L"b"));
    ASSERT_NE(menus.GetMenu(L"m"), nullptr);
    EXPECT_EQ(IdAt(L"m", 0), 0xA000);
    EXPECT_EQ(IdAt(L"m", 1), 0xA001);
    // "two" moves up to index 0 and keeps its id 0xA001. The next item goes to index 1 and takes
    // the freed 0xA000, whose command must now be the new one.
    menus.RemoveItem(L"m", 0);
    menus.AddItem(L"m", L"three", Code(L"c"));
    EXPECT_EQ(IdAt(L"m", 1), 0xA000);
    EXPECT_EQ(Choose(0xA000), L"c");
    EXPECT_EQ(Choose(0xA001), L"b");
    EXPECT_EQ(Choose(0xA005), L"(none)");

    menus.DeleteMenu(L"m");
    EXPECT_EQ(MenuCommandIdsInUse(), 0);
    EXPECT_EQ(menus.GetMenu(L"m"), nullptr);
    EXPECT_EQ(Choose(0xA000), L"(none)");
}

TEST_F(MenuManagerTest, CheckItemsToggleAndRunTheirTwoCodes) {
    menus.AddCheckItem(L"m", true, L"sound", Code(L"on"), Code(L"off"));
    int id = IdAt(L"m", 0);
    EXPECT_TRUE(CheckedAt(L"m", 0));
    // The item starts checked. Choosing it toggles first and then runs the code of the new state,
    // so the first choice gives "off".
    EXPECT_EQ(Choose(id), L"off");
    EXPECT_FALSE(CheckedAt(L"m", 0));
    EXPECT_EQ(Choose(id), L"on");
    EXPECT_TRUE(CheckedAt(L"m", 0));
}

TEST_F(MenuManagerTest, RadioGroupsMoveTheirSelectionBeforeTheCodeRuns) {
    menus.AddGroupCheckItem(L"m", L"g", false, L"a", Code(L"a"));
    menus.AddGroupCheckItem(L"m", L"g", true, L"b", Code(L"b"));
    menus.AddGroupCheckItem(L"m", L"g", false, L"c", Code(L"c"));
    EXPECT_EQ((std::vector<bool>{CheckedAt(L"m", 0), CheckedAt(L"m", 1), CheckedAt(L"m", 2)}),
              (std::vector<bool>{false, true, false}));
    bool thirdCheckedWhenRun = false;
    // The callback looks at the check mark while it runs, which shows that the selection has
    // already moved by then.
    menus.RunCommand(IdAt(L"m", 2), [&](const TokenList&) { thirdCheckedWhenRun = CheckedAt(L"m", 2); });
    EXPECT_TRUE(thirdCheckedWhenRun);
    EXPECT_FALSE(CheckedAt(L"m", 1));

    // Moves the selection without running any code.
    menus.CheckGroupItem(L"m", 0);
    EXPECT_TRUE(CheckedAt(L"m", 0));
    EXPECT_FALSE(CheckedAt(L"m", 2));

    // The last member gone, the group goes; a new item of that name starts afresh.
    menus.RemoveAllItems(L"m");
    menus.AddGroupCheckItem(L"m", L"g", false, L"d", Code(L"d"));
    menus.AddGroupCheckItem(L"m", L"other", true, L"e", Code(L"e"));
    // "d" and "e" belong to different groups, so both can be checked at once.
    menus.CheckGroupItem(L"m", 0);
    EXPECT_TRUE(CheckedAt(L"m", 0));
    EXPECT_TRUE(CheckedAt(L"m", 1));
}

TEST_F(MenuManagerTest, SetItemReplacesInPlaceOnlyAtAValidIndex) {
    menus.AddItem(L"m", L"a", Code(L"a"));
    menus.AddItem(L"m", L"b", Code(L"b"));
    // Index 5 is past the end of two items: nothing is replaced and nothing is appended.
    menus.SetItem(L"m", 5, L"x", Code(L"x"));
    EXPECT_EQ(menus.GetMenu(L"m")->ItemCount(), 2);
    menus.SetItem(L"m", 0, L"new", Code(L"new"));
    EXPECT_EQ(menus.GetMenu(L"m")->Item(0)->Text(), L"new");
    EXPECT_EQ(Choose(IdAt(L"m", 0)), L"new");
    EXPECT_FALSE(menus.IsValidIndex(L"m", 2));
    EXPECT_FALSE(menus.IsValidIndex(L"never", 0));
    EXPECT_FALSE(menus.IsValidIndex(L"", 0));
    EXPECT_EQ(menus.GetMenu(L""), nullptr);
    menus.InsertSubMenu(L"m", -1, L"", L"nothing below");  // "" names no menu
    // The item itself was appended at index 2, because -1 means the end; only its submenu is
    // absent.
    EXPECT_EQ(menus.GetMenu(L"m")->Item(2)->SubMenu(), nullptr);
}

TEST_F(MenuManagerTest, LookupsAndStatesByIndex) {
    menus.AddItem(L"m", L"same", Code(L"1"));
    menus.InsertSeparator(L"m", -1);
    menus.AddItem(L"m", L"same", Code(L"2"));
    // Inserting at the front gives the order first, same, separator, same. The search returns the
    // first of the two equal texts, now at index 1, and the separator is at 2.
    menus.InsertItem(L"m", 0, L"first", Code(L"0"));
    EXPECT_EQ(menus.IndexOfItem(L"m", L"same"), 1);
    EXPECT_EQ(menus.IndexOfItem(L"m", L"none"), -1);
    EXPECT_EQ(menus.IndexOfItem(L"", L"same"), -1);
    menus.CheckItem(L"m", 2);  // the separator: nothing to see
    EXPECT_FALSE(CheckedAt(L"m", 2));
    menus.DisableItem(L"m", 1);
    EXPECT_FALSE(menus.GetMenu(L"m")->Item(1)->IsEnabled());
    menus.EnableItem(L"m", 1);
    EXPECT_TRUE(menus.GetMenu(L"m")->Item(1)->IsEnabled());
    // An index past the end must pass quietly.
    menus.UncheckItem(L"m", 99);
}

TEST_F(MenuManagerTest, SubMenusFollowTheirMenuByName) {
    menus.AddItem(L"sub", L"inner", Code(L"i"));
    menus.InsertSubMenu(L"top", -1, L"sub", L"more");
    menus.InsertSubMenu(L"top", -1, L"", L"empty");
    Marl::Gui::MenuItem* more = menus.GetMenu(L"top")->Item(0);
    EXPECT_EQ(more->SubMenu(), menus.GetMenu(L"sub"));
    EXPECT_EQ(menus.GetMenu(L"top")->Item(1)->SubMenu(), nullptr);

    // Creating a menu under a name in use replaces it with an empty one. The item has to point to
    // the new widget, since the old one is gone from the manager.
    menus.CreateMenu(L"sub");  // made anew: the item follows
    EXPECT_EQ(more->SubMenu(), menus.GetMenu(L"sub"));
    EXPECT_EQ(menus.GetMenu(L"sub")->ItemCount(), 0);
    menus.DeleteMenu(L"sub");  // gone: the item lets go
    EXPECT_EQ(more->SubMenu(), nullptr);
    // Even a menu asked to hold itself has to be deletable, with no id left over.
    menus.InsertSubMenu(L"top", -1, L"top", L"itself");
    menus.DeleteMenu(L"top");
    EXPECT_EQ(MenuCommandIdsInUse(), 0);
}
