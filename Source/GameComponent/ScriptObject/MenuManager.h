#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Framework/Gui/MenuWidget.h"
#include "Source/GameComponent/ScriptObject/MenuCommand.h"

namespace Vorn::GameComponent {

// A character's popup menus by name, and what their commands do. Scripts
// change the menus on the frame thread while the user-interface thread
// builds them to show: every operation takes the manager's lock, and the
// popup holds it only while it builds, never while the menu is up.
class MenuManager {
public:
    using TokenList = Vorn::Interpreter::TokenList;
    // Evaluates a command's code as one expression of the character.
    using CodeRunner = std::function<void(const TokenList&)>;

    MenuManager() = default;
    ~MenuManager();
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;

    void CreateMenu(const std::wstring& menu);
    void DeleteMenu(const std::wstring& menu);
    Marl::Gui::MenuWidget* GetMenu(const std::wstring& menu);
    // The menu a request shows, made when missing; null for "".
    Marl::Gui::MenuWidget* OpenMenu(const std::wstring& menu);
    // Builds the named menu (made when missing) and shows it until it is
    // dismissed. Menus deleted meanwhile stay alive until it closes, since
    // the shown native menu is theirs. False for "", and while one of these
    // menus is up.
    bool Popup(const std::wstring& menu, Marl::Gui::Widget* owner, Marl::Graphics::Point point);

    void InsertItem(const std::wstring& menu, int index, const std::wstring& text, const TokenList& code);
    void InsertCheckItem(const std::wstring& menu, int index, bool checked, const std::wstring& text,
                         const TokenList& onCode, const TokenList& offCode);
    void InsertGroupCheckItem(const std::wstring& menu, const std::wstring& group, int index, bool selected,
                              const std::wstring& text, const TokenList& code);
    // Refused when the menu would end up inside itself.
    void InsertSubMenu(const std::wstring& menu, int index, const std::wstring& subMenu, const std::wstring& text);
    void InsertSeparator(const std::wstring& menu, int index);

    void AddItem(const std::wstring& menu, const std::wstring& text, const TokenList& code);
    void AddCheckItem(const std::wstring& menu, bool checked, const std::wstring& text, const TokenList& onCode,
                      const TokenList& offCode);
    void AddGroupCheckItem(const std::wstring& menu, const std::wstring& group, bool selected,
                           const std::wstring& text, const TokenList& code);

    void SetItem(const std::wstring& menu, int index, const std::wstring& text, const TokenList& code);
    void SetCheckItem(const std::wstring& menu, int index, bool checked, const std::wstring& text,
                      const TokenList& onCode, const TokenList& offCode);
    void SetGroupCheckItem(const std::wstring& menu, const std::wstring& group, int index, bool selected,
                           const std::wstring& text, const TokenList& code);

    void RemoveItem(const std::wstring& menu, int index);
    void RemoveAllItems(const std::wstring& menu);
    void EnableItem(const std::wstring& menu, int index);
    void DisableItem(const std::wstring& menu, int index);
    void CheckItem(const std::wstring& menu, int index);
    void UncheckItem(const std::wstring& menu, int index);
    void CheckGroupItem(const std::wstring& menu, int index);
    int IndexOfItem(const std::wstring& menu, const std::wstring& text);
    bool IsValidIndex(const std::wstring& menu, int index);

    Marl::Gui::MenuItem* FindItem(int commandId) const;
    const MenuCommand* FindCommand(int commandId) const;
    void SelectGroupItem(int commandId);
    // Carries out a chosen command: toggles a check item, moves a radio
    // group's selection, then runs the code that applies. False when the id
    // names no item or command.
    bool RunCommand(int commandId, const CodeRunner& run);

private:
    Marl::Gui::MenuWidget* NamedMenu(const std::wstring& menu);
    Marl::Gui::MenuItem* ItemAt(const std::wstring& menu, int index);
    static unsigned InsertionIndex(int index);
    int NewTextItem(const std::wstring& menu, int index, const std::wstring& text, bool checked, int kind,
                    const TokenList& code, const TokenList& offCode, Marl::Gui::MenuItem** made);
    void ReleaseItem(Marl::Gui::MenuItem* item);
    void EraseCommand(int commandId);
    void LeaveGroup(Marl::Gui::MenuItem* item);
    void DestroyMenu(std::map<std::wstring, Marl::Gui::MenuWidget*>::iterator entry);
    // Submenu items follow their menu by name: re-pointed when it is made
    // anew, detached when it goes.
    void RelinkSubMenus(const std::wstring& menu, Marl::Gui::MenuWidget* widget);
    // Whether `target` is `from` or lies under it through submenu names.
    bool Reaches(const std::wstring& from, const std::wstring& target) const;
    void DeleteRetired();

    mutable std::recursive_mutex lock_;
    int showing_ = 0;
    std::vector<Marl::Gui::MenuWidget*> retired_;

    std::map<std::wstring, Marl::Gui::MenuWidget*> menus_;
    std::vector<MenuCommand> commands_;
    std::map<std::wstring, std::vector<Marl::Gui::MenuItem*>> groups_;
    std::map<Marl::Gui::MenuItem*, std::wstring> subMenuNames_;
};

}  // namespace Vorn::GameComponent
