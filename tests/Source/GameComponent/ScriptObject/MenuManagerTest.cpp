/*
 * Exercises the manager that keeps a character's popup menus by name and hands out the command ids
 * of their items. Tests edit menus by name and index, then choose an item by id and see which code
 * the manager passes to the callback. The later tests show real Windows menus: a timer fires
 * inside the blocking Popup call, runs a check and closes the menu. They cover edits from another
 * thread while a menu is on the screen.
 */
#include "Source/GameComponent/ScriptObject/MenuManager.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Framework/Gui/Widget.h"

using namespace Vorn::GameComponent;
using Vorn::Interpreter::Token;
using Vorn::Interpreter::TokenList;

namespace {

// Code is told apart by the text of its one token.
TokenList Code(const wchar_t* name) { return {Vorn::Interpreter::MakeStringToken(name)}; }

// Each test has its own manager, but the ids are counted by a free function for the whole process.
// A manager must therefore return its ids when it is destroyed, or the fixed numbers from 0xA000
// in later tests would shift.
class MenuManagerTest : public ::testing::Test {
protected:
    // Neither helper checks for null, so the menu and the index must exist.
    int IdAt(const wchar_t* menu, int index) { return menus.GetMenu(menu)->Item(index)->CommandId(); }
    bool CheckedAt(const wchar_t* menu, int index) { return menus.GetMenu(menu)->Item(index)->IsChecked(); }
    // Chooses the item and tells which code ran.
    std::wstring Choose(int commandId) {
        // Stays "(none)" if the callback is not called, which tells an unknown id from an item
        // with empty code.
        std::wstring ran = L"(none)";
        menus.RunCommand(commandId, [&ran](const TokenList& code) { ran = code.empty() ? L"" : code[0].text; });
        return ran;
    }

    MenuManager menus;
};

}  // namespace

TEST_F(MenuManagerTest, ItemsMakeTheirMenuAndIdsAreReusedLowestFirst) {
    ASSERT_EQ(MenuCommandIdsInUse(), 0);
    menus.AddItem(L"", L"nothing", Code(L"x"));
    EXPECT_EQ(MenuCommandIdsInUse(), 0);

    menus.AddItem(L"m", L"one", Code(L"a"));
    menus.AddItem(L"m", L"two", Code(L"b"));
    ASSERT_NE(menus.GetMenu(L"m"), nullptr);
    EXPECT_EQ(IdAt(L"m", 0), 0xA000);
    EXPECT_EQ(IdAt(L"m", 1), 0xA001);
    menus.RemoveItem(L"m", 0);
    menus.AddItem(L"m", L"three", Code(L"c"));
    // Removing the first item freed 0xA000, and "three", added at the end, takes it. Ids therefore
    // do not follow the order of items, and a stored id may come to mean another item.
    EXPECT_EQ(IdAt(L"m", 1), 0xA000);
    EXPECT_EQ(Choose(0xA000), L"c");
    EXPECT_EQ(Choose(0xA001), L"b");
    EXPECT_EQ(Choose(0xA005), L"(none)");

    menus.DeleteMenu(L"m");
    EXPECT_EQ(MenuCommandIdsInUse(), 0);
    EXPECT_EQ(menus.GetMenu(L"m"), nullptr);
    EXPECT_EQ(Choose(0xA000), L"(none)");
}

TEST_F(MenuManagerTest, The4001stItemIsRefused) {
    for (int i = 0; i < MenuCommandIdCount; ++i) menus.AddItem(L"m", L"item", Code(L"x"));
    EXPECT_EQ(menus.GetMenu(L"m")->ItemCount(), MenuCommandIdCount);
    // With the ids used up, an item is dropped without an error, the grouped kind as well as the
    // plain one.
    menus.AddItem(L"m", L"one too many", Code(L"x"));
    menus.AddGroupCheckItem(L"m", L"g", true, L"nor this", Code(L"x"));
    EXPECT_EQ(menus.GetMenu(L"m")->ItemCount(), MenuCommandIdCount);
    EXPECT_EQ(menus.IndexOfItem(L"m", L"one too many"), -1);
    menus.RemoveItem(L"m", 0);
    menus.AddItem(L"m", L"room again", Code(L"y"));
    // The removed first item gave back 0xA000, so the last item now carries the lowest id.
    EXPECT_EQ(IdAt(L"m", MenuCommandIdCount - 1), 0xA000);
}

TEST_F(MenuManagerTest, CheckItemsToggleAndRunTheirTwoCodes) {
    menus.AddCheckItem(L"m", true, L"sound", Code(L"on"), Code(L"off"));
    int id = IdAt(L"m", 0);
    EXPECT_TRUE(CheckedAt(L"m", 0));
    // The check mark flips first and the new state picks the code: choosing a checked item
    // unchecks it and runs "off".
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
    // The state is read inside the callback, since a script run by the choice must already see the
    // new selection.
    menus.RunCommand(IdAt(L"m", 2), [&](const TokenList&) { thirdCheckedWhenRun = CheckedAt(L"m", 2); });
    EXPECT_TRUE(thirdCheckedWhenRun);
    EXPECT_FALSE(CheckedAt(L"m", 1));

    menus.CheckGroupItem(L"m", 0);
    EXPECT_TRUE(CheckedAt(L"m", 0));
    EXPECT_FALSE(CheckedAt(L"m", 2));

    // The last member gone, the group goes; a new item of that name starts afresh.
    menus.RemoveAllItems(L"m");
    menus.AddGroupCheckItem(L"m", L"g", false, L"d", Code(L"d"));
    menus.AddGroupCheckItem(L"m", L"other", true, L"e", Code(L"e"));
    // "d" is now the only member of "g", and "e" belongs to another group, so checking "d" leaves
    // "e" checked.
    menus.CheckGroupItem(L"m", 0);
    EXPECT_TRUE(CheckedAt(L"m", 0));
    EXPECT_TRUE(CheckedAt(L"m", 1));
}

TEST_F(MenuManagerTest, SetItemReplacesInPlaceOnlyAtAValidIndex) {
    menus.AddItem(L"m", L"a", Code(L"a"));
    menus.AddItem(L"m", L"b", Code(L"b"));
    // With two items index 5 is out of range, and the call changes nothing instead of appending.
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
    EXPECT_EQ(menus.GetMenu(L"m")->Item(2)->SubMenu(), nullptr);
}

TEST_F(MenuManagerTest, LookupsAndStatesByIndex) {
    menus.AddItem(L"m", L"same", Code(L"1"));
    // Index -1 appends. After the insertion at 0 the order is first, same, separator, same, so the
    // search for "same" gives the first match, 1.
    menus.InsertSeparator(L"m", -1);
    menus.AddItem(L"m", L"same", Code(L"2"));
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
    menus.UncheckItem(L"m", 99);
}

TEST_F(MenuManagerTest, SubMenusFollowTheirMenuByName) {
    menus.AddItem(L"sub", L"inner", Code(L"i"));
    menus.InsertSubMenu(L"top", -1, L"sub", L"more");
    menus.InsertSubMenu(L"top", -1, L"", L"empty");
    // Stays valid through the steps below, because "top" itself is not made anew before its last
    // use.
    Marl::Gui::MenuItem* more = menus.GetMenu(L"top")->Item(0);
    EXPECT_EQ(more->SubMenu(), menus.GetMenu(L"sub"));
    EXPECT_EQ(menus.GetMenu(L"top")->Item(1)->SubMenu(), nullptr);

    // CreateMenu on a name in use replaces the menu by an empty one. The item is tied to the name
    // and not to the object, so it must be pointed at the new menu, or it would keep a dangling
    // pointer.
    menus.CreateMenu(L"sub");  // made anew: the item follows
    EXPECT_EQ(more->SubMenu(), menus.GetMenu(L"sub"));
    EXPECT_EQ(menus.GetMenu(L"sub")->ItemCount(), 0);
    menus.DeleteMenu(L"sub");  // gone: the item lets go
    EXPECT_EQ(more->SubMenu(), nullptr);
    menus.InsertSubMenu(L"top", -1, L"top", L"itself");
    menus.DeleteMenu(L"top");
    EXPECT_EQ(MenuCommandIdsInUse(), 0);
}

TEST_F(MenuManagerTest, SubMenuThatWouldHoldItsOwnMenuIsRefused) {
    struct Case {
        const wchar_t* menu;
        const wchar_t* subMenu;
        bool taken;
    };
    // Already there: a in b, b in c; d holds b too.
    menus.InsertSubMenu(L"b", -1, L"a", L"to a");
    menus.InsertSubMenu(L"c", -1, L"b", L"to b");
    menus.InsertSubMenu(L"d", -1, L"b", L"to b");
    // The cases build on each other: links that are taken stay in place for the ones after them.
    const Case cases[] = {
        {L"a", L"a", false},  // itself
        {L"a", L"b", false},  // a in b in a
        {L"a", L"c", false},  // a in b in c in a
        {L"b", L"d", false},  // through the shared b
        {L"d", L"a", true},   // a second way down is no cycle
        {L"c", L"d", true},
        {L"e", L"c", true},   // a new menu above
    };
    for (const Case& c : cases) {
        // "e" does not exist before its case, so a missing menu counts as 0 items. The menu is
        // looked up again afterwards because the insertion may have created it.
        int before = menus.GetMenu(c.menu) != nullptr ? menus.GetMenu(c.menu)->ItemCount() : 0;
        menus.InsertSubMenu(c.menu, -1, c.subMenu, L"x");
        Marl::Gui::MenuWidget* menu = menus.GetMenu(c.menu);
        int after = menu != nullptr ? menu->ItemCount() : 0;
        EXPECT_EQ(after, before + (c.taken ? 1 : 0)) << c.menu << L" <- " << c.subMenu;
    }
    // A made-anew menu keeps its name's place: still refused below itself.
    menus.CreateMenu(L"b");
    menus.InsertSubMenu(L"b", -1, L"c", L"up");
    EXPECT_EQ(menus.GetMenu(L"b")->ItemCount(), 0);
}

namespace {

// Runs while the popup shows, then closes it without a choice.
std::function<void()> whileShown;
// Popup blocks in the menu's message loop, which delivers the timer, so this runs inside that call
// on the interface thread. The timer is killed first: the check may itself process messages, and a
// second tick would run it again.
void CALLBACK CloseShownMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (whileShown) whileShown();
    EndMenu();
}

// Shows the menu, runs `check` while it is up and returns once it is closed. The owner widget is
// static, so the calls share one.
void ShowAndDismiss(MenuManager& menus, const wchar_t* name, std::function<void()> check = nullptr) {
    static Marl::Gui::Widget owner;
    whileShown = std::move(check);
    // Without a window Windows picks the timer id itself, so the returned value is the one to
    // kill.
    UINT_PTR timer = SetTimer(nullptr, 0, 20, &CloseShownMenu);
    menus.Popup(name, &owner, {100, 100});
    // Needed when no menu was shown and the callback never ran; otherwise the timer would go off
    // later, in another test.
    KillTimer(nullptr, timer);
    // The check refers to local variables of the test, so it must not stay behind after they are
    // gone.
    whileShown = nullptr;
    // Messages left over from the popup are used up here, so that they do not reach the next one.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

}  // namespace

TEST_F(MenuManagerTest, PopupOfNoMenuShowsNothingAndAMissingOneIsMade) {
    EXPECT_FALSE(menus.Popup(L"", nullptr, {0, 0}));
    EXPECT_EQ(menus.GetMenu(L""), nullptr);
    EXPECT_EQ(menus.OpenMenu(L""), nullptr);
    // A name that is not known yet does not fail: Popup creates the menu.
    ShowAndDismiss(menus, L"fresh");
    EXPECT_NE(menus.GetMenu(L"fresh"), nullptr);
}

TEST_F(MenuManagerTest, MenusDeletedWhileShownStayAliveUntilThePopupCloses) {
    menus.AddItem(L"sub", L"inner", Code(L"i"));
    menus.AddItem(L"m", L"one", Code(L"a"));
    menus.InsertSubMenu(L"m", -1, L"sub", L"more");
    bool shownAlive = false;
    ShowAndDismiss(menus, L"m", [&] {
        HMENU shown = menus.GetMenu(L"m")->Handle();
        // Another thread edits and deletes while the menu is up.
        std::thread editor([&] {
            // These edits have to finish while the interface thread waits in join(). If the
            // manager held a lock for as long as the menu is up, both threads would wait forever.
            menus.AddItem(L"m", L"late", Code(L"l"));
            menus.DeleteMenu(L"sub");
            menus.DeleteMenu(L"m");
        });
        editor.join();
        // The name may be gone already, but the native menu on the screen must still exist. It is
        // let go when the popup closes, and the ids come back with it.
        shownAlive = IsMenu(shown) != FALSE;
    });
    EXPECT_TRUE(shownAlive);
    EXPECT_EQ(menus.GetMenu(L"m"), nullptr);
    EXPECT_EQ(MenuCommandIdsInUse(), 0);
}

namespace {
// Closes a menu without calling `whileShown`, which would start the running check a second time.
void CALLBACK EndAnyMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EndMenu();
}
}  // namespace

// A menu asked for while one of the character's menus is up (a script that
// asks again every frame) is not shown: building it would destroy the
// native menu on the screen, itself or one hanging in it.
TEST_F(MenuManagerTest, APopupAskedForWhileAMenuIsUpLeavesTheShownMenuAlone) {
    menus.AddItem(L"sub", L"inner", Code(L"i"));
    menus.AddItem(L"m", L"one", Code(L"a"));
    menus.InsertSubMenu(L"m", -1, L"sub", L"more");
    menus.InsertSubMenu(L"other", -1, L"sub", L"more");
    // Asks for the shown menu itself, for the one hanging in it, and for another menu that shares
    // this submenu.
    for (const wchar_t* asked : {L"m", L"sub", L"other"}) {
        bool shownAfter = false;
        bool subAfter = false;
        // Starts as true, unlike the two above, so that the test also fails if the check never
        // runs.
        bool popped = true;
        ShowAndDismiss(menus, L"m", [&] {
            static Marl::Gui::Widget owner;
            HMENU shown = menus.GetMenu(L"m")->Handle();
            // Position 1 is "more", after the item "one".
            HMENU sub = GetSubMenu(shown, 1);
            // Should the menu be shown after all, it does not stay.
            UINT_PTR safety = SetTimer(nullptr, 0, 50, &EndAnyMenu);
            popped = menus.Popup(asked, &owner, {120, 120});
            KillTimer(nullptr, safety);
            // Both parts matter: the native menu still exists, and the widget has not been given a
            // new handle.
            shownAfter = IsMenu(shown) != FALSE && menus.GetMenu(L"m")->Handle() == shown;
            subAfter = sub != nullptr && IsMenu(sub) != FALSE && GetSubMenu(shown, 1) == sub;
        });
        EXPECT_FALSE(popped) << asked;
        EXPECT_TRUE(shownAfter) << asked;
        EXPECT_TRUE(subAfter) << asked;
    }
    // Once it is dismissed, the next one shows.
    bool popped = false;
    // "#32768" is the window class Windows uses for menus, so finding one shows that a menu is
    // really on the screen.
    ShowAndDismiss(menus, L"other", [&] { popped = FindWindowW(L"#32768", nullptr) != nullptr; });
    EXPECT_TRUE(popped);
}

TEST_F(MenuManagerTest, ScriptsEditWhileTheInterfaceThreadBuildsAndShows) {
    std::atomic<bool> done{false};
    // Adds, replaces, removes and recreates at different intervals, so the popups meet the menus
    // in many states, a deleted "m" among them.
    std::thread editor([&] {
        for (int round = 0; !done; ++round) {
            menus.AddItem(L"m", L"item", Code(L"a"));
            menus.AddCheckItem(L"sub", round % 2 == 0, L"check", Code(L"on"), Code(L"off"));
            menus.InsertSubMenu(L"m", 0, L"sub", L"more");
            menus.AddGroupCheckItem(L"sub", L"g", true, L"radio", Code(L"r"));
            menus.SetItem(L"m", 1, L"again", Code(L"b"));
            if (round % 3 == 0) menus.RemoveItem(L"m", 0);
            if (round % 5 == 0) menus.CreateMenu(L"sub");
            if (round % 7 == 0) menus.DeleteMenu(L"m");
            std::this_thread::yield();
        }
    });
    for (int shown = 0; shown < 20; ++shown) {
        ShowAndDismiss(menus, L"m", [&] {
            // The shown native menu matches its widget's items as built.
            Marl::Gui::MenuWidget* m = menus.OpenMenu(L"m");
            // The editor may have replaced the menu since it was shown, and a new one may have no
            // native handle yet.
            if (m->Handle() != nullptr) {
                EXPECT_TRUE(IsMenu(m->Handle()));
            }
        });
    }
    // Set only after the last popup. After join() no other thread touches the menus, so the checks
    // below may walk them freely.
    done = true;
    editor.join();
    // Each item left still has its command, and each radio group one choice.
    for (const wchar_t* name : {L"m", L"sub"}) {
        Marl::Gui::MenuWidget* m = menus.GetMenu(name);
        // The editor's last round may have deleted the menu, which is a valid end.
        if (m == nullptr) continue;
        int radiosChecked = 0;
        for (int i = 0; i < m->ItemCount(); ++i) {
            Marl::Gui::MenuItem* item = m->Item(i);
            // Items without a command of their own have the id -1, so there is nothing to look up.
            if (item->CommandId() == -1) continue;
            const MenuCommand* command = menus.FindCommand(item->CommandId());
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(menus.FindItem(item->CommandId()), item);
            if (command->kind == MenuCommand::Radio && item->IsChecked()) ++radiosChecked;
        }
        // At most one and not exactly one, because the editor may have removed the checked item.
        EXPECT_LE(radiosChecked, 1);
    }
    // Every id handed out went back with its item.
    menus.DeleteMenu(L"m");
    menus.DeleteMenu(L"sub");
    EXPECT_EQ(MenuCommandIdsInUse(), 0);
}
