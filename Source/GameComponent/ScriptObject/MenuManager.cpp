#include "Source/GameComponent/ScriptObject/MenuManager.h"

#include <algorithm>
#include <set>

namespace Vorn::GameComponent {

using Marl::Gui::MenuItem;
using Marl::Gui::MenuWidget;

using Guard = std::lock_guard<std::recursive_mutex>;

MenuManager::~MenuManager() {
    Guard guard(lock_);
    for (auto& [name, widget] : menus_) {
        if (widget != nullptr) RemoveAllItems(name);
    }
    for (auto& [name, widget] : menus_) delete widget;
    menus_.clear();
    DeleteRetired();
    commands_.clear();
    groups_.clear();
}

MenuWidget* MenuManager::NamedMenu(const std::wstring& menu) {
    MenuWidget*& widget = menus_[menu];
    if (widget == nullptr) {
        widget = new MenuWidget();
        RelinkSubMenus(menu, widget);
    }
    return widget;
}

void MenuManager::RelinkSubMenus(const std::wstring& menu, MenuWidget* widget) {
    for (auto& [item, name] : subMenuNames_) {
        if (name == menu) item->SetSubMenu(widget);
    }
}

void MenuManager::DestroyMenu(std::map<std::wstring, MenuWidget*>::iterator entry) {
    if (entry->second != nullptr) {
        RemoveAllItems(entry->first);
        RelinkSubMenus(entry->first, nullptr);
        if (showing_ > 0)
            retired_.push_back(entry->second);
        else
            delete entry->second;
    }
    menus_.erase(entry);
}

void MenuManager::CreateMenu(const std::wstring& menu) {
    Guard guard(lock_);
    if (menu.empty()) return;
    auto entry = menus_.find(menu);
    if (entry != menus_.end()) DestroyMenu(entry);
    NamedMenu(menu);
}

void MenuManager::DeleteMenu(const std::wstring& menu) {
    Guard guard(lock_);
    if (menu.empty()) return;
    auto entry = menus_.find(menu);
    if (entry != menus_.end()) DestroyMenu(entry);
}

// A look-up stores nothing: a name becomes a menu only when one is made.
MenuWidget* MenuManager::GetMenu(const std::wstring& menu) {
    Guard guard(lock_);
    auto found = menus_.find(menu);
    return found != menus_.end() ? found->second : nullptr;
}

MenuWidget* MenuManager::OpenMenu(const std::wstring& menu) {
    Guard guard(lock_);
    return menu.empty() ? nullptr : NamedMenu(menu);
}

bool MenuManager::Popup(const std::wstring& menu, Marl::Gui::Widget* owner, Marl::Graphics::Point point) {
    HMENU shown = nullptr;
    {
        Guard guard(lock_);
        // Building now would destroy native menus on the screen: the shown
        // one, or one hanging in it.
        if (menu.empty() || showing_ > 0) return false;
        MenuWidget* widget = NamedMenu(menu);
        widget->BuildPopup();
        shown = widget->Handle();
        ++showing_;
    }
    // Unlocked while the menu is up: the frame thread keeps editing.
    MenuWidget::TrackPopup(shown, owner, point);
    Guard guard(lock_);
    if (--showing_ == 0) DeleteRetired();
    return true;
}

void MenuManager::DeleteRetired() {
    for (MenuWidget* widget : retired_) delete widget;
    retired_.clear();
}

unsigned MenuManager::InsertionIndex(int index) {
    // Any index past the end, -1 included, appends.
    return index < 0 ? ~0u : static_cast<unsigned>(index);
}

int MenuManager::NewTextItem(const std::wstring& menu, int index, const std::wstring& text, bool checked, int kind,
                             const TokenList& code, const TokenList& offCode, MenuItem** made) {
    int id = AllocateMenuCommandId();
    // Every command id in use: the item is refused rather than made mute.
    if (id < 0) return -1;
    auto* item = new Marl::Gui::StringMenuItem(text, id, 0);
    if (checked) item->Check();
    NamedMenu(menu)->InsertItem(item, InsertionIndex(index));
    commands_.push_back({id, kind, code, offCode});
    if (made != nullptr) *made = item;
    return id;
}

void MenuManager::InsertItem(const std::wstring& menu, int index, const std::wstring& text, const TokenList& code) {
    Guard guard(lock_);
    if (menu.empty()) return;
    NewTextItem(menu, index, text, false, MenuCommand::Plain, code, {}, nullptr);
}

void MenuManager::InsertCheckItem(const std::wstring& menu, int index, bool checked, const std::wstring& text,
                                  const TokenList& onCode, const TokenList& offCode) {
    Guard guard(lock_);
    if (menu.empty()) return;
    NewTextItem(menu, index, text, checked, MenuCommand::Check, onCode, offCode, nullptr);
}

void MenuManager::InsertGroupCheckItem(const std::wstring& menu, const std::wstring& group, int index,
                                       bool selected, const std::wstring& text, const TokenList& code) {
    Guard guard(lock_);
    if (menu.empty()) return;
    int id = AllocateMenuCommandId();
    if (id < 0) return;
    auto* item = new Marl::Gui::StringMenuItem(text, id, 0);
    groups_[group].push_back(item);
    commands_.push_back({id, MenuCommand::Radio, code, {}});
    if (selected) SelectGroupItem(id);
    NamedMenu(menu)->InsertItem(item, InsertionIndex(index));
}

void MenuManager::InsertSubMenu(const std::wstring& menu, int index, const std::wstring& subMenu,
                                const std::wstring& text) {
    Guard guard(lock_);
    if (menu.empty() || (!subMenu.empty() && Reaches(subMenu, menu))) return;
    MenuWidget* target = subMenu.empty() ? nullptr : NamedMenu(subMenu);
    auto* item = new Marl::Gui::SubMenuItem(text, target, 0);
    if (!subMenu.empty()) subMenuNames_[item] = subMenu;
    NamedMenu(menu)->InsertItem(item, InsertionIndex(index));
}

bool MenuManager::Reaches(const std::wstring& from, const std::wstring& target) const {
    std::vector<std::wstring> pending{from};
    std::set<std::wstring> seen;
    while (!pending.empty()) {
        std::wstring name = pending.back();
        pending.pop_back();
        if (name == target) return true;
        if (!seen.insert(name).second) continue;
        auto found = menus_.find(name);
        if (found == menus_.end() || found->second == nullptr) continue;
        for (int i = 0; i < found->second->ItemCount(); ++i) {
            auto sub = subMenuNames_.find(found->second->Item(i));
            if (sub != subMenuNames_.end()) pending.push_back(sub->second);
        }
    }
    return false;
}

void MenuManager::InsertSeparator(const std::wstring& menu, int index) {
    Guard guard(lock_);
    if (menu.empty()) return;
    NamedMenu(menu)->InsertItem(new Marl::Gui::SeparatorMenuItem(), InsertionIndex(index));
}

void MenuManager::AddItem(const std::wstring& menu, const std::wstring& text, const TokenList& code) {
    Guard guard(lock_);
    InsertItem(menu, -1, text, code);
}

void MenuManager::AddCheckItem(const std::wstring& menu, bool checked, const std::wstring& text,
                               const TokenList& onCode, const TokenList& offCode) {
    Guard guard(lock_);
    InsertCheckItem(menu, -1, checked, text, onCode, offCode);
}

void MenuManager::AddGroupCheckItem(const std::wstring& menu, const std::wstring& group, bool selected,
                                    const std::wstring& text, const TokenList& code) {
    Guard guard(lock_);
    InsertGroupCheckItem(menu, group, -1, selected, text, code);
}

void MenuManager::SetItem(const std::wstring& menu, int index, const std::wstring& text, const TokenList& code) {
    Guard guard(lock_);
    if (!IsValidIndex(menu, index)) return;
    RemoveItem(menu, index);
    InsertItem(menu, index, text, code);
}

void MenuManager::SetCheckItem(const std::wstring& menu, int index, bool checked, const std::wstring& text,
                               const TokenList& onCode, const TokenList& offCode) {
    Guard guard(lock_);
    if (!IsValidIndex(menu, index)) return;
    RemoveItem(menu, index);
    InsertCheckItem(menu, index, checked, text, onCode, offCode);
}

void MenuManager::SetGroupCheckItem(const std::wstring& menu, const std::wstring& group, int index, bool selected,
                                    const std::wstring& text, const TokenList& code) {
    Guard guard(lock_);
    if (!IsValidIndex(menu, index)) return;
    RemoveItem(menu, index);
    InsertGroupCheckItem(menu, group, index, selected, text, code);
}

void MenuManager::RemoveItem(const std::wstring& menu, int index) {
    Guard guard(lock_);
    if (menu.empty()) return;
    if (MenuItem* item = NamedMenu(menu)->RemoveItem(index)) ReleaseItem(item);
}

void MenuManager::RemoveAllItems(const std::wstring& menu) {
    Guard guard(lock_);
    if (menu.empty()) return;
    MenuWidget* widget = NamedMenu(menu);
    while (MenuItem* item = widget->RemoveItem(0)) ReleaseItem(item);
}

void MenuManager::ReleaseItem(MenuItem* item) {
    if (item->CommandId() != -1) {
        EraseCommand(item->CommandId());
        ReleaseMenuCommandId(item->CommandId());
    }
    LeaveGroup(item);
    if (item->Kind() == MenuItem::SubMenuKind) item->SetSubMenu(nullptr);
    subMenuNames_.erase(item);
    delete item;
}

void MenuManager::EraseCommand(int commandId) {
    auto found = std::find_if(commands_.begin(), commands_.end(),
                              [commandId](const MenuCommand& c) { return c.commandId == commandId; });
    if (found != commands_.end()) commands_.erase(found);
}

void MenuManager::LeaveGroup(MenuItem* item) {
    for (auto group = groups_.begin(); group != groups_.end(); ++group) {
        auto& members = group->second;
        auto found = std::find(members.begin(), members.end(), item);
        if (found == members.end()) continue;
        members.erase(found);
        if (members.empty()) groups_.erase(group);
        return;
    }
}

MenuItem* MenuManager::ItemAt(const std::wstring& menu, int index) {
    if (menu.empty()) return nullptr;
    MenuWidget* widget = NamedMenu(menu);
    return index >= 0 && index < widget->ItemCount() ? widget->Item(index) : nullptr;
}

void MenuManager::EnableItem(const std::wstring& menu, int index) {
    Guard guard(lock_);
    if (MenuItem* item = ItemAt(menu, index)) item->Enable();
}

void MenuManager::DisableItem(const std::wstring& menu, int index) {
    Guard guard(lock_);
    if (MenuItem* item = ItemAt(menu, index)) item->Disable();
}

void MenuManager::CheckItem(const std::wstring& menu, int index) {
    Guard guard(lock_);
    if (MenuItem* item = ItemAt(menu, index)) item->Check();
}

void MenuManager::UncheckItem(const std::wstring& menu, int index) {
    Guard guard(lock_);
    if (MenuItem* item = ItemAt(menu, index)) item->Uncheck();
}

void MenuManager::CheckGroupItem(const std::wstring& menu, int index) {
    Guard guard(lock_);
    if (MenuItem* item = ItemAt(menu, index)) SelectGroupItem(item->CommandId());
}

int MenuManager::IndexOfItem(const std::wstring& menu, const std::wstring& text) {
    Guard guard(lock_);
    if (menu.empty()) return -1;
    MenuWidget* widget = NamedMenu(menu);
    for (int i = 0; i < widget->ItemCount(); ++i) {
        if (widget->Item(i)->Text() == text) return i;
    }
    return -1;
}

bool MenuManager::IsValidIndex(const std::wstring& menu, int index) {
    Guard guard(lock_);
    MenuWidget* widget = GetMenu(menu);
    return widget != nullptr && index >= 0 && index < widget->ItemCount();
}

MenuItem* MenuManager::FindItem(int commandId) const {
    Guard guard(lock_);
    for (const auto& [name, widget] : menus_) {
        if (widget == nullptr) continue;
        for (int i = 0; i < widget->ItemCount(); ++i) {
            if (widget->Item(i)->CommandId() == commandId) return widget->Item(i);
        }
    }
    return nullptr;
}

const MenuCommand* MenuManager::FindCommand(int commandId) const {
    Guard guard(lock_);
    for (const MenuCommand& command : commands_) {
        if (command.commandId == commandId) return &command;
    }
    return nullptr;
}

void MenuManager::SelectGroupItem(int commandId) {
    Guard guard(lock_);
    for (auto& [name, members] : groups_) {
        auto found = std::find_if(members.begin(), members.end(),
                                  [commandId](MenuItem* item) { return item->CommandId() == commandId; });
        if (found == members.end()) continue;
        for (MenuItem* member : members) member->Uncheck();
        (*found)->Check();
        return;
    }
}

bool MenuManager::RunCommand(int commandId, const CodeRunner& run) {
    // The code may change the menus and call into windows: run a copy,
    // unlocked.
    TokenList code;
    bool runs = true;
    {
        Guard guard(lock_);
        MenuItem* item = FindItem(commandId);
        const MenuCommand* command = FindCommand(commandId);
        if (item == nullptr || command == nullptr) return false;
        code = command->code;
        switch (command->kind) {
        case MenuCommand::Check:
            if (item->IsChecked()) {
                item->Uncheck();
                code = command->offCode;
            } else {
                item->Check();
            }
            break;
        case MenuCommand::Radio: SelectGroupItem(commandId); break;
        case MenuCommand::Plain: break;
        default: runs = false; break;
        }
    }
    if (runs) run(code);
    return true;
}

}  // namespace Vorn::GameComponent
