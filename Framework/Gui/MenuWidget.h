#pragma once
#include <windows.h>

#include <vector>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Gui/MenuItem.h"
#include "Framework/Gui/Object.h"

namespace Marl::Gui {

class Widget;

// A popup menu kept as an ordered list of items and rebuilt into a native
// menu each time it is shown.
class MenuWidget : public Object {
public:
    MenuWidget() = default;
    ~MenuWidget() override;

    std::wstring ClassName() const override { return L"MenuWidget"; }

    // The most native submenus one build makes. Submenus shared level
    // after level need a native copy per path through them, which grows
    // with the power of the depth; entries past the bound are left out.
    static constexpr int MaxNativeMenus = 1000;

    // Inserts before min(index, count): any index past the end appends.
    // The menu owns the item.
    void InsertItem(MenuItem* item, unsigned index);
    // Unlinks and returns the item (the caller owns it); null when the index
    // is outside the list.
    MenuItem* RemoveItem(int index);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    MenuItem* Item(int index) const;

    // Appends native entries for every item to the current native menu. A
    // submenu under several entries hangs under each of them.
    void BuildMenu();
    // Shows the menu at a screen point; the chosen command reaches the owner
    // widget's window as WM_COMMAND.
    void Popup(Widget* owner, Marl::Graphics::Point point);
    // The two halves of Popup, for callers that must guard the build but
    // not the modal loop: BuildPopup remakes the native menu (Handle()),
    // TrackPopup shows a built one until it is dismissed.
    void BuildPopup();
    static void TrackPopup(HMENU menu, Widget* owner, Marl::Graphics::Point point);

    HMENU Handle() const { return menu_; }

private:
    // Destroys this menu's native menu, first taking it out of a parent
    // native menu that still holds it.
    void DestroyNative();
    // The native menu and its submenus are about to go with their parent:
    // their owners forget them.
    static void ForgetTree(HMENU menu);
    void Adopt(HMENU menu);
    // Appends native entries for every item to a native menu.
    void Fill(HMENU target);
    // The native submenu for one more entry of the menu being built: its own,
    // rebuilt, for the first entry; a copy for each further one, since a
    // native menu hangs under one entry only. Null once the build has made
    // as many as it may.
    HMENU NativeForEntry();

    HMENU menu_ = nullptr;
    HMENU attachedTo_ = nullptr;
    bool building_ = false;
    // The build that last made menu_.
    unsigned builtIn_ = 0;
    std::vector<MenuItem*> items_;
};

}  // namespace Marl::Gui
