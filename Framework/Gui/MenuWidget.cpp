#include "Framework/Gui/MenuWidget.h"

#include <algorithm>

#include "Framework/Gui/Widget.h"

namespace Marl::Gui {

namespace {

// Each native menu made here names its menu widget in its menu data, so
// that the owner of a native submenu can be found from the native tree.
MenuWidget* OwnerOf(HMENU menu) {
    MENUINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIM_MENUDATA;
    if (!GetMenuInfo(menu, &info)) return nullptr;
    return reinterpret_cast<MenuWidget*>(info.dwMenuData);
}

// Counts the builds of this thread's menus: a submenu built in the current
// one already hangs in the native tree being made. Menus are built on the
// user-interface thread only.
unsigned currentBuild = 0;
// What the current build may still make of native submenus.
int nativesLeft = 0;

void Detach(HMENU parent, HMENU child) {
    if (parent == nullptr || !IsMenu(parent)) return;
    // Counts down so that a removal does not shift the entries still to be looked at.
    for (int i = GetMenuItemCount(parent) - 1; i >= 0; --i) {
        // RemoveMenu only unhooks the submenu; DeleteMenu would destroy it as well.
        if (GetSubMenu(parent, i) == child) RemoveMenu(parent, static_cast<UINT>(i), MF_BYPOSITION);
    }
}

}  // namespace

MenuWidget::~MenuWidget() {
    // Items go first: a submenu's widget destroys its own native menu and takes it out of this one
    // while this handle is still valid.
    for (MenuItem* item : items_) delete item;
    items_.clear();
    DestroyNative();
}

void MenuWidget::InsertItem(MenuItem* item, unsigned index) {
    size_t at = std::min<size_t>(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
}

MenuItem* MenuWidget::RemoveItem(int index) {
    if (index < 0 || index >= ItemCount()) return nullptr;
    MenuItem* item = items_[static_cast<size_t>(index)];
    items_.erase(items_.begin() + index);
    return item;
}

MenuItem* MenuWidget::Item(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

void MenuWidget::Adopt(HMENU menu) {
    menu_ = menu;
    // No parent holds the new menu yet; BuildMenu fills this in once the entry is inserted.
    attachedTo_ = nullptr;
    MENUINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIM_MENUDATA;
    info.dwMenuData = reinterpret_cast<ULONG_PTR>(this);
    SetMenuInfo(menu, &info);
}

void MenuWidget::ForgetTree(HMENU menu) {
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
        HMENU sub = GetSubMenu(menu, i);
        if (sub == nullptr) continue;
        ForgetTree(sub);
        MenuWidget* owner = OwnerOf(sub);
        // Only a widget still using this very handle forgets it; one that has adopted another menu
        // since keeps its own.
        if (owner != nullptr && owner->menu_ == sub) {
            owner->menu_ = nullptr;
            owner->attachedTo_ = nullptr;
        }
    }
}

void MenuWidget::DestroyNative() {
    if (menu_ == nullptr) return;
    // A parent still holding it would destroy it a second time.
    Detach(attachedTo_, menu_);
    // Destroying a native menu destroys its submenus too.
    ForgetTree(menu_);
    DestroyMenu(menu_);
    menu_ = nullptr;
    attachedTo_ = nullptr;
}

void MenuWidget::BuildMenu() {
    if (menu_ == nullptr || building_) return;
    builtIn_ = ++currentBuild;
    nativesLeft = MaxNativeMenus;
    Fill(menu_);
}

HMENU MenuWidget::NativeForEntry() {
    if (nativesLeft <= 0) return nullptr;
    --nativesLeft;
    if (menu_ != nullptr && builtIn_ == currentBuild) {
        // Its own native menu hangs under an earlier entry of this build
        // already. The copy names no widget, so that nothing looks this
        // widget up through it once the widget is gone.
        HMENU copy = CreateMenu();
        Fill(copy);
        return copy;
    }
    DestroyNative();
    Adopt(CreateMenu());
    builtIn_ = currentBuild;
    Fill(menu_);
    return menu_;
}

void MenuWidget::Fill(HMENU target) {
    // A menu hung (directly or not) under itself is built only once.
    building_ = true;
    for (MenuItem* item : items_) {
        switch (item->Kind()) {
        case MenuItem::SeparatorKind: InsertMenuW(target, static_cast<UINT>(-1), MF_SEPARATOR | MF_BYPOSITION, 0, nullptr); break;
        case MenuItem::StringKind: {
            std::wstring text = item->Text();
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_STATE | MIIM_ID | MIIM_TYPE;
            info.fType = MFT_STRING;
            info.fState = item->State();
            info.wID = static_cast<UINT>(item->CommandId());
            info.dwTypeData = text.data();
            InsertMenuItemW(target, static_cast<UINT>(-1), TRUE, &info);
            break;
        }
        case MenuItem::SubMenuKind: {
            MenuWidget* sub = item->SubMenu();
            if (sub == nullptr || sub->building_) break;
            HMENU native = sub->NativeForEntry();
            if (native == nullptr) break;
            std::wstring text = item->Text();
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_STATE | MIIM_SUBMENU | MIIM_TYPE;
            info.fType = MFT_STRING;
            info.hSubMenu = native;
            info.fState = item->State();
            info.dwTypeData = text.data();
            bool inserted = InsertMenuItemW(target, static_cast<UINT>(-1), TRUE, &info) != FALSE;
            if (native == sub->menu_) {
                if (inserted) sub->attachedTo_ = target;
            } else if (!inserted) {
                DestroyMenu(native);
            }
            break;
        }
        default: break;
        }
    }
    building_ = false;
}

void MenuWidget::Popup(Widget* owner, Marl::Graphics::Point point) {
    BuildPopup();
    TrackPopup(menu_, owner, point);
}

void MenuWidget::BuildPopup() {
    // Done before Adopt, which overwrites menu_ without freeing what it held.
    DestroyNative();
    Adopt(CreatePopupMenu());
    BuildMenu();
}

void MenuWidget::TrackPopup(HMENU menu, Widget* owner, Marl::Graphics::Point point) {
    HWND window = owner != nullptr ? owner->Handle() : nullptr;
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, point.x, point.y, 0, window, nullptr);
    // An empty message posted after the menu closes is the customary Win32 step for menus of
    // notification icons, which may otherwise vanish at once when next opened.
    PostMessageW(window, WM_NULL, 0, 0);
}

}  // namespace Marl::Gui
