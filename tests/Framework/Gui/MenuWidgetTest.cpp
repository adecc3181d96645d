#include "Framework/Gui/MenuWidget.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Framework/Gui/Widget.h"
#include "MessagePump.h"

namespace {

using namespace Marl::Gui;

std::wstring NativeText(HMENU menu, int position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return text;
}

UINT NativeState(HMENU menu, int position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_ID;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    return info.fState;
}

// GetMenuItemID answers -1 for an item that opens a submenu, so this suits plain commands.
UINT NativeId(HMENU menu, int position) { return GetMenuItemID(menu, position); }

// Runs while the popup shows, then closes it without a choice.
std::function<void()> whileShown;
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD) {
    // A thread timer repeats until killed; stopping it first keeps it from firing again during the
    // check or after the menu has gone.
    KillTimer(nullptr, id);
    if (whileShown) whileShown();
    EndMenu();
}

void ShowAndDismiss(MenuWidget& menu, Widget& owner, std::function<void()> check = nullptr) {
    whileShown = std::move(check);
    SetTimer(nullptr, 0, 50, &CloseMenu);
    menu.Popup(&owner, {100, 100});
    // The check captures the caller's locals by reference, so it must not stay reachable after
    // this call.
    whileShown = nullptr;
    GuiTest::DrainMessages();
}

// A menu with a text item, a separator, a disabled checked text item,
// a checked submenu of two items, a submenu item without submenu and an
// empty submenu.
struct SampleMenu {
    MenuWidget menu;
    MenuWidget* sub = new MenuWidget();
    MenuWidget* empty = new MenuWidget();

    // Index 99 lies past the end of each list, which appends the item. The list holds six items,
    // but the one with a null submenu gets no native entry: "Empty" is at list index 5 and native
    // position 4.
    SampleMenu() {
        menu.InsertItem(new StringMenuItem(L"Open", 11), 99);
        menu.InsertItem(new SeparatorMenuItem(), 99);
        auto* off = new StringMenuItem(L"\u8a2d\u5b9a", 12);
        off->Disable();
        off->Check();
        menu.InsertItem(off, 99);
        sub->InsertItem(new StringMenuItem(L"A", 21), 99);
        sub->InsertItem(new StringMenuItem(L"B", 22), 99);
        auto* more = new SubMenuItem(L"More", sub);
        more->Check();
        menu.InsertItem(more, 99);
        menu.InsertItem(new SubMenuItem(L"Nothing", nullptr), 99);
        menu.InsertItem(new SubMenuItem(L"Empty", empty), 99);
    }
};

TEST(MenuWidget, PopupBuildsTheNativeMenuFromTheItems) {
    Widget owner;
    SampleMenu sample;
    ShowAndDismiss(sample.menu, owner);
    HMENU m = sample.menu.Handle();
    ASSERT_TRUE(IsMenu(m));
    ASSERT_EQ(GetMenuItemCount(m), 5);
    EXPECT_EQ(NativeText(m, 0), L"Open");
    EXPECT_EQ(NativeId(m, 0), 11u);
    EXPECT_EQ(NativeState(m, 0), 0u);
    MENUITEMINFOW separator{};
    separator.cbSize = sizeof(separator);
    separator.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(m, 1, TRUE, &separator);
    EXPECT_NE(separator.fType & MFT_SEPARATOR, 0u);
    EXPECT_EQ(NativeText(m, 2), L"\u8a2d\u5b9a");
    EXPECT_EQ(NativeState(m, 2) & (MFS_CHECKED | MFS_DISABLED), static_cast<UINT>(MFS_CHECKED | MFS_DISABLED));
    EXPECT_EQ(NativeText(m, 3), L"More");
    EXPECT_NE(NativeState(m, 3) & MFS_CHECKED, 0u);
    HMENU sub = GetSubMenu(m, 3);
    EXPECT_EQ(sub, sample.sub->Handle());
    ASSERT_EQ(GetMenuItemCount(sub), 2);
    EXPECT_EQ(NativeText(sub, 1), L"B");
    EXPECT_EQ(NativeId(sub, 1), 22u);
    // The item without submenu is left out; the empty one has an empty popup.
    EXPECT_EQ(NativeText(m, 4), L"Empty");
    ASSERT_NE(GetSubMenu(m, 4), nullptr);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(m, 4)), 0);
}

// DestroyMenu also destroys the submenus hung in a menu, so rebuilding must not destroy the old
// submenu handle a second time. The check counts a show if the handle is alive while the popup is
// up, hence 2 after two shows.
TEST(MenuWidget, ShowingTwiceDestroysEachNativeMenuOnce) {
    Widget owner;
    SampleMenu sample;
    int shown = 0;
    ShowAndDismiss(sample.menu, owner, [&] { shown += IsMenu(sample.menu.Handle()) ? 1 : 0; });
    HMENU firstMenu = sample.menu.Handle();
    HMENU firstSub = sample.sub->Handle();
    ShowAndDismiss(sample.menu, owner, [&] { shown += IsMenu(sample.menu.Handle()) ? 1 : 0; });
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(IsMenu(firstMenu));
    EXPECT_FALSE(IsMenu(firstSub));
    // The submenu's new handle is the one hung in the new menu, and alive.
    ASSERT_TRUE(IsMenu(sample.sub->Handle()));
    EXPECT_EQ(GetSubMenu(sample.menu.Handle(), 3), sample.sub->Handle());
    EXPECT_EQ(GetMenuItemCount(sample.menu.Handle()), 5);
}

TEST(MenuWidget, SubmenusForgetHandlesThatWentWithTheirParent) {
    Widget owner;
    SampleMenu sample;
    ShowAndDismiss(sample.menu, owner);
    HMENU sub = sample.sub->Handle();
    ASSERT_TRUE(IsMenu(sub));
    // Taking the submenu out of the list leaves its native menu in the parent's.
    std::unique_ptr<MenuItem> more(sample.menu.RemoveItem(3));
    // Detached before `more` goes out of scope, so that the submenu outlives its item and can
    // still be asked for its handle below.
    more->SetSubMenu(nullptr);
    ShowAndDismiss(sample.menu, owner);
    EXPECT_FALSE(IsMenu(sub));
    // The second show destroyed the old parent menu and the submenu's native menu with it; the
    // widget must answer null here, not the dead handle.
    EXPECT_EQ(sample.sub->Handle(), nullptr);
    // No item holds the submenu any more, so the test deletes it.
    delete sample.sub;
}

// Each show of a menu that contains the shared submenu gives that submenu a new native menu, which
// belongs to the menu shown last. Showing one holder must leave the other holder's own native menu
// alive.
TEST(MenuWidget, SharedSubmenuKeepsItsOwnHandle) {
    Widget owner;
    MenuWidget first;
    MenuWidget second;
    MenuWidget* shared = new MenuWidget();
    shared->InsertItem(new StringMenuItem(L"S", 31), 99);
    first.InsertItem(new SubMenuItem(L"Shared", shared), 99);
    second.InsertItem(new SubMenuItem(L"Shared", shared), 99);
    ShowAndDismiss(first, owner);
    ShowAndDismiss(second, owner);
    EXPECT_TRUE(IsMenu(shared->Handle()));
    EXPECT_EQ(GetSubMenu(second.Handle(), 0), shared->Handle());
    // The first menu's native menu no longer holds it, so destroying that
    // one leaves the shared submenu's handle alive.
    ShowAndDismiss(*shared, owner);
    HMENU own = shared->Handle();
    ShowAndDismiss(first, owner);
    EXPECT_FALSE(IsMenu(own));
    EXPECT_TRUE(IsMenu(shared->Handle()));
    EXPECT_EQ(GetSubMenu(first.Handle(), 0), shared->Handle());
    EXPECT_TRUE(IsMenu(second.Handle()));
    // Both items point at the same submenu. Detaching it here leaves `first` as its one holder
    // when the two menus are destroyed.
    second.Item(0)->SetSubMenu(nullptr);
}

// Rebuilding the submenu for the second entry used to take it out of the
// first one.
TEST(MenuWidget, ASubmenuUnderTwoEntriesOfOneMenuHangsUnderBoth) {
    MenuWidget top;
    MenuWidget* shared = new MenuWidget();
    MenuWidget* inner = new MenuWidget();
    inner->InsertItem(new StringMenuItem(L"Deep", 52), 99);
    shared->InsertItem(new StringMenuItem(L"S", 51), 99);
    shared->InsertItem(new SubMenuItem(L"Inner", inner), 99);
    top.InsertItem(new SubMenuItem(L"First", shared), 99);
    top.InsertItem(new StringMenuItem(L"Middle", 50), 99);
    top.InsertItem(new SubMenuItem(L"Second", shared), 99);
    std::vector<HMENU> natives;
    for (int build = 0; build < 2; ++build) {
        top.BuildPopup();
        HMENU m = top.Handle();
        ASSERT_EQ(GetMenuItemCount(m), 3) << build;
        EXPECT_EQ(NativeText(m, 0), L"First") << build;
        EXPECT_EQ(NativeText(m, 1), L"Middle") << build;
        EXPECT_EQ(NativeText(m, 2), L"Second") << build;
        for (int position : {0, 2}) {
            HMENU sub = GetSubMenu(m, position);
            ASSERT_NE(sub, nullptr) << position;
            ASSERT_EQ(GetMenuItemCount(sub), 2) << position;
            EXPECT_EQ(NativeId(sub, 0), 51u) << position;
            HMENU deep = GetSubMenu(sub, 1);
            ASSERT_NE(deep, nullptr) << position;
            ASSERT_EQ(GetMenuItemCount(deep), 1) << position;
            EXPECT_EQ(NativeId(deep, 0), 52u) << position;
            natives.push_back(sub);
            natives.push_back(deep);
        }
        EXPECT_NE(GetSubMenu(m, 0), GetSubMenu(m, 2)) << build;
        // The first entry holds the submenu's own native menu.
        EXPECT_EQ(GetSubMenu(m, 0), shared->Handle()) << build;
    }
    // The first build's natives, copies included, went with its menu.
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(IsMenu(natives[i])) << i;
    for (size_t i = 4; i < natives.size(); ++i) EXPECT_TRUE(IsMenu(natives[i])) << i;
    top.Item(2)->SetSubMenu(nullptr);
}

// The native submenus under a native menu, and theirs, counted without
// recursion; depth is the deepest level reached.
struct NativeTree {
    int menus = 0;
    int depth = 0;
};

NativeTree CountNatives(HMENU top) {
    NativeTree tree;
    std::vector<std::pair<HMENU, int>> pending{{top, 0}};
    while (!pending.empty()) {
        auto [menu, level] = pending.back();
        pending.pop_back();
        tree.depth = std::max(tree.depth, level);
        for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
            if (HMENU sub = GetSubMenu(menu, i)) {
                ++tree.menus;
                pending.push_back({sub, level + 1});
            }
        }
    }
    return tree;
}

// Menus made and owned by the test; submenu items are detached before the
// menus go, as their owner does.
struct MenuSet {
    std::vector<std::unique_ptr<MenuWidget>> menus;
    MenuWidget* Make() {
        menus.push_back(std::make_unique<MenuWidget>());
        return menus.back().get();
    }
    ~MenuSet() {
        for (auto& menu : menus) {
            for (int i = 0; i < menu->ItemCount(); ++i) menu->Item(i)->SetSubMenu(nullptr);
        }
        for (auto it = menus.rbegin(); it != menus.rend(); ++it) it->reset();
    }
};

// Each level opens the next from two entries: every path through the
// levels would need a native copy of its own, 2^levels of them.
TEST(MenuWidget, SubmenusSharedLevelAfterLevelMakeABoundedNativeTree) {
    MenuSet set;
    MenuWidget* top = set.Make();
    MenuWidget* level = set.Make();
    top->InsertItem(new SubMenuItem(L"Levels", level), 99);
    const int levels = 12;
    for (int i = 0; i < levels; ++i) {
        MenuWidget* next = set.Make();
        level->InsertItem(new SubMenuItem(L"a", next), 99);
        level->InsertItem(new SubMenuItem(L"b", next), 99);
        level = next;
    }
    level->InsertItem(new StringMenuItem(L"Leaf", 61), 99);
    top->BuildPopup();
    NativeTree tree = CountNatives(top->Handle());
    EXPECT_LE(tree.menus, MenuWidget::MaxNativeMenus);
    // The first entries lead all the way down.
    HMENU m = GetSubMenu(top->Handle(), 0);
    for (int i = 0; i < levels && m != nullptr; ++i) m = GetSubMenu(m, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(NativeId(m, 0), 61u);
}

// Every menu of a chain gets a native menu of its own while it is built,
// however deep the system lets the chain hang (Wine stops at about 30
// levels); the build's own recursion is as deep as the chain.
TEST(MenuWidget, ALongChainOfSubmenusIsCutAtTheBound) {
    MenuSet set;
    MenuWidget* top = set.Make();
    MenuWidget* level = top;
    const int chain = 3 * MenuWidget::MaxNativeMenus;
    for (int i = 0; i < chain; ++i) {
        MenuWidget* next = set.Make();
        level->InsertItem(new StringMenuItem(L"Here", 70), 99);
        level->InsertItem(new SubMenuItem(L"Next", next), 99);
        level = next;
    }
    auto made = [&set] {
        return std::count_if(set.menus.begin() + 1, set.menus.end(),
                             [](const std::unique_ptr<MenuWidget>& m) { return m->Handle() != nullptr; });
    };
    // The menus nearest the top are the ones made; a second build has the
    // whole allowance again.
    for (int build = 0; build < 2; ++build) {
        top->BuildPopup();
        EXPECT_EQ(made(), MenuWidget::MaxNativeMenus) << build;
        EXPECT_NE(set.menus[MenuWidget::MaxNativeMenus]->Handle(), nullptr) << build;
        EXPECT_EQ(set.menus[MenuWidget::MaxNativeMenus + 1]->Handle(), nullptr) << build;
    }
}

TEST(MenuWidget, MenuUnderItselfIsBuiltOnce) {
    Widget owner;
    MenuWidget* loop = new MenuWidget();
    MenuWidget top;
    loop->InsertItem(new StringMenuItem(L"L", 41), 99);
    loop->InsertItem(new SubMenuItem(L"Again", loop), 99);
    top.InsertItem(new SubMenuItem(L"Loop", loop), 99);
    ShowAndDismiss(top, owner);
    ASSERT_TRUE(IsMenu(loop->Handle()));
    // The list has two items, but "Again" leads back to the menu being built and is left out, so
    // "L" alone remains.
    EXPECT_EQ(GetMenuItemCount(loop->Handle()), 1);
    // Breaks the cycle before the destructors run, so that destroying the submenu does not lead
    // back to itself.
    loop->Item(1)->SetSubMenu(nullptr);
}

TEST(MenuWidget, DestructionDestroysNativeMenus) {
    Widget owner;
    HMENU menu = nullptr;
    HMENU sub = nullptr;
    {
        SampleMenu sample;
        ShowAndDismiss(sample.menu, owner);
        menu = sample.menu.Handle();
        sub = sample.sub->Handle();
    }
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_FALSE(IsMenu(sub));
}

// The popup menu window of this thread (other test programs show theirs on
// the same desktop).
BOOL CALLBACK FindPopup(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // "#32768" is the system's window class for menus. TRUE goes on to the next window, FALSE
    // stops at the first match.
    if (std::wstring(name) != L"#32768") return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void CALLBACK ChooseSecond(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND popup = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindPopup, reinterpret_cast<LPARAM>(&popup));
    // The first Down selects "First", the second moves to "Second" and Return chooses it. The keys
    // are posted because the menu's loop takes its input from the queue.
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageW(popup, WM_KEYDOWN, key, 0);
}

class MenuEar : public OnMenuItemListener {
public:
    void OnMenuItem(Widget*, unsigned, unsigned wParam, int lParam) override {
        chosen.push_back(static_cast<int>(wParam));
        lParams.push_back(lParam);
    }
    std::vector<int> chosen;
    std::vector<int> lParams;
};

TEST(MenuWidget, ChosenCommandReachesTheOwnersMenuListeners) {
    Widget owner;
    MenuEar ear;
    owner.AddMenuItemListener(&ear);
    MenuWidget menu;
    menu.InsertItem(new StringMenuItem(L"First", 51), 99);
    menu.InsertItem(new StringMenuItem(L"Second", 52), 99);
    // Choose the second entry with keys queued for the menu's own loop; a
    // later timer closes the menu should the keys not reach it.
    SetTimer(nullptr, 0, 50, &ChooseSecond);
    SetTimer(nullptr, 0, 3000, &CloseMenu);
    menu.Popup(&owner, {100, 100});
    // The chosen command can still be waiting in the queue when Popup returns; draining delivers
    // it to the owner before the listener is examined.
    GuiTest::DrainMessages();
    EXPECT_EQ(ear.chosen, std::vector<int>{52});
    EXPECT_EQ(ear.lParams, std::vector<int>{0});
}

}  // namespace
