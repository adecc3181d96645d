/*
 * Exercises the three kinds of menu item and the list in MenuWidget that holds them. Items keep
 * their state as bits and separators ignore changes. Ownership runs through the tests: a menu
 * takes the items inserted into it and gives one back on removal, and a submenu item owns its menu
 * while attached.
 */
#include "Framework/Gui/MenuItem.h"

#include <memory>

#include <gtest/gtest.h>

#include "Framework/Gui/MenuWidget.h"

namespace {

using namespace Marl::Gui;

TEST(MenuItem, TextItemKeepsItsTextIdAndStateBits) {
    StringMenuItem item(L"Open", 12);
    EXPECT_EQ(item.Kind(), 0);
    EXPECT_EQ(item.CommandId(), 12);
    EXPECT_EQ(item.Text(), L"Open");
    EXPECT_EQ(item.SubMenu(), nullptr);
    EXPECT_TRUE(item.IsEnabled());
    item.Check();
    item.Disable();
    item.SetHighlight();
    // Checked is 0x08, disabled 0x03 and highlighted 0x80, together 0x8B. Unchecking and enabling
    // below clear their own bits and leave 0x80.
    EXPECT_EQ(item.State(), 0x8Bu);
    EXPECT_TRUE(item.IsChecked());
    EXPECT_FALSE(item.IsEnabled());
    EXPECT_EQ(item.DisabledBits(), 0x03u);
    EXPECT_TRUE(item.IsHighlighted());
    item.Uncheck();
    item.Enable();
    EXPECT_EQ(item.State(), 0x80u);
    item.SetText(L"Close");
    EXPECT_EQ(item.Text(), L"Close");
    MenuWidget other;
    // A text item ignores a submenu, so the local menu stays unowned.
    item.SetSubMenu(&other);
    EXPECT_EQ(item.SubMenu(), nullptr);
}

TEST(MenuItem, SeparatorIgnoresEveryChange) {
    SeparatorMenuItem item;
    EXPECT_EQ(item.Kind(), 1);
    EXPECT_EQ(item.CommandId(), -1);
    EXPECT_EQ(item.Text(), L"");
    item.SetText(L"x");
    item.Check();
    item.Disable();
    item.SetHighlight();
    EXPECT_EQ(item.Text(), L"");
    EXPECT_EQ(item.State(), 0u);
    EXPECT_FALSE(item.IsChecked());
    EXPECT_TRUE(item.IsEnabled());
    EXPECT_EQ(item.DisabledBits(), 0u);
    EXPECT_FALSE(item.IsHighlighted());
}

TEST(MenuItem, SubMenuItemOwnsItsSubmenuOnlyWhileAttached) {
    auto kept = std::make_unique<MenuWidget>();
    {
        SubMenuItem item(L"More", kept.get(), MenuItem::Checked);
        EXPECT_EQ(item.Kind(), 2);
        EXPECT_EQ(item.CommandId(), -1);
        EXPECT_TRUE(item.IsChecked());
        EXPECT_EQ(item.SubMenu(), kept.get());
        // Without this the item would delete the menu at the end of the block, and kept would
        // delete it again.
        item.SetSubMenu(nullptr);
    }
    // Still alive: its item let go of it before being deleted.
    kept->InsertItem(new SeparatorMenuItem(), 0);
    EXPECT_EQ(kept->ItemCount(), 1);
}

TEST(MenuWidget, InsertPutsBeforeTheIndexOrAppends) {
    struct Case {
        unsigned index;
        int position;
    };
    // Indexes past the end append: 99 and the unsigned form of -1 both land at position 3.
    const Case cases[] = {{0, 0}, {1, 1}, {3, 3}, {99, 3}, {static_cast<unsigned>(-1), 3}};
    for (const Case& c : cases) {
        MenuWidget menu;
        // Index 99 appends, so ids equal positions.
        for (int id = 0; id < 3; ++id) menu.InsertItem(new StringMenuItem(L"x", id), 99);
        menu.InsertItem(new StringMenuItem(L"new", 100), c.index);
        ASSERT_EQ(menu.ItemCount(), 4);
        EXPECT_EQ(menu.Item(c.position)->CommandId(), 100) << "index " << c.index;
    }
}

TEST(MenuWidget, RemoveOutsideTheListAnswersNull) {
    MenuWidget menu;
    for (int id = 0; id < 3; ++id) menu.InsertItem(new StringMenuItem(L"x", id), 99);
    EXPECT_EQ(menu.RemoveItem(3), nullptr);
    EXPECT_EQ(menu.RemoveItem(-1), nullptr);
    EXPECT_EQ(menu.ItemCount(), 3);
    // Removal hands the item to the caller, so the unique_ptr has to delete it.
    std::unique_ptr<MenuItem> removed(menu.RemoveItem(1));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->CommandId(), 1);
    EXPECT_EQ(menu.ItemCount(), 2);
    // The item behind the gap moved up from index 2.
    EXPECT_EQ(menu.Item(1)->CommandId(), 2);
    EXPECT_EQ(menu.ClassName(), L"MenuWidget");
}

}  // namespace
