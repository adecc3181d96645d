#include "Source/Builtins/MenuFunctions.h"

#include <string>

#include "Source/GameComponent/ScriptObject/MenuManager.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/Token.h"

namespace Vorn::Builtins {

using GameComponent::MenuManager;
using Interpreter::BuiltinArguments;
using Interpreter::ScriptEngine;
using Interpreter::Token;
using Interpreter::TokenList;
using Interpreter::Value;

namespace {

// The owner's menus; null without a calling character, and then the
// function gives number 0 without reading an argument.
MenuManager* OwnerMenus(const ScriptEngine& engine) {
    Interpreter::BuiltinCaller* caller = Interpreter::CallerOf(engine);
    // Null also for a caller without a menu manager, so one test covers both cases.
    return caller != nullptr ? caller->Menus() : nullptr;
}

Value* Zero(ScriptEngine& engine) { return engine.MakeNumValue(0); }

// Spare arguments are evaluated for their side effects and dropped.
void Spare(BuiltinArguments& args) { (void)args.Text(); }

// A text names the item by label (-1 when no item has it); anything else is
// its index.
int ItemIndex(BuiltinArguments& args, MenuManager& menus, const std::wstring& menu) {
    // Read as a raw value so that its type can still be seen; a typed read would convert it at
    // once. The text "2" is therefore looked up as a label, while the number 2 is the index 2.
    Value* item = args.Read();
    if (item->TypeId() == 2) return menus.IndexOfItem(menu, item->ToString());
    return item->ToInt();
}

// Owner rule, no-argument rule, then the body with the arguments reader.
template <typename Body>
Value* MenuCall(ScriptEngine& engine, const wchar_t* name, Body body) {
    // The owner test comes before the reader is made, so a refused call evaluates no argument. The
    // body cannot set the result; handlers that answer something else repeat these steps
    // themselves.
    MenuManager* menus = OwnerMenus(engine);
    if (menus == nullptr) return Zero(engine);
    BuiltinArguments args(engine, name);
    if (args.None()) return Zero(engine);
    body(args, *menus);
    return Zero(engine);
}

// Asks the character and not its menu manager, so it stands outside MenuCall. Without a caller the
// answer is false, still a truth value.
Value* IsPopupMenuVisible(ScriptEngine& engine) {
    Interpreter::BuiltinCaller* caller = Interpreter::CallerOf(engine);
    return engine.MakeBoolValue(caller != nullptr && caller->IsPopupMenuVisible());
}

Value* CreateMenu(ScriptEngine& engine) {
    return MenuCall(engine, L"CreateMenu", [](BuiltinArguments& args, MenuManager& menus) {
        menus.CreateMenu(args.Text());
    });
}

Value* DeleteMenu(ScriptEngine& engine) {
    return MenuCall(engine, L"DeleteMenu", [](BuiltinArguments& args, MenuManager& menus) {
        menus.DeleteMenu(args.Text());
    });
}

// The Add, Insert and Set forms of an item kind read the same arguments
// (Add without the index, which appends) and differ only in what the
// manager does with them.
using PlainItemOperation = void (MenuManager::*)(const std::wstring&, int, const std::wstring&, const TokenList&);
using CheckItemOperation = void (MenuManager::*)(const std::wstring&, int, bool, const std::wstring&,
                                                 const TokenList&, const TokenList&);
using GroupItemOperation = void (MenuManager::*)(const std::wstring&, const std::wstring&, int, bool,
                                                 const std::wstring&, const TokenList&);

// Script order is menu, index, a spare argument, label, code; the Add form leaves the index out.
// The operation is a pointer to a manager method, so inserting and setting share this reading.
Value* PlainItemCall(ScriptEngine& engine, const wchar_t* name, PlainItemOperation operation,
                     bool withIndex = true) {
    return MenuCall(engine, name, [operation, withIndex](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        // The read is skipped entirely without an index. Reading one anyway would take the spare
        // argument for it and shift the label and code by one place. -1 is the manager's sign for
        // appending.
        const int index = withIndex ? args.Int() : -1;
        // Must stay although its value is unused: it moves the reader on to the label.
        Spare(args);
        const std::wstring label = args.Text();
        const TokenList code = args.Code();
        (menus.*operation)(menu, index, label, code);
    });
}

// Script order is menu, index, checked state, two spare arguments, label, then the code for
// switching on and the code for switching off. The Add form leaves the index out here too.
Value* CheckItemCall(ScriptEngine& engine, const wchar_t* name, CheckItemOperation operation,
                     bool withIndex = true) {
    return MenuCall(engine, name, [operation, withIndex](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = withIndex ? args.Int() : -1;
        const bool checked = args.Truth();
        // Two spare arguments stand here, against one for a plain item; dropping either read would
        // take a spare argument for the label.
        Spare(args);
        Spare(args);
        const std::wstring label = args.Text();
        // The two codes are read into locals so that their order is fixed: on first, then off.
        // Read inside the call, they could be evaluated in either order and change places.
        const TokenList onCode = args.Code();
        const TokenList offCode = args.Code();
        (menus.*operation)(menu, index, checked, label, onCode, offCode);
    });
}

// Script order is menu, group, index, selected state, two spare arguments, label, code. The group
// comes before the index, unlike the other kinds where the index follows the menu directly, and
// there is one code instead of two.
Value* GroupItemCall(ScriptEngine& engine, const wchar_t* name, GroupItemOperation operation,
                     bool withIndex = true) {
    return MenuCall(engine, name, [operation, withIndex](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const std::wstring group = args.Text();
        const int index = withIndex ? args.Int() : -1;
        const bool selected = args.Truth();
        Spare(args);
        Spare(args);
        const std::wstring label = args.Text();
        const TokenList code = args.Code();
        (menus.*operation)(menu, group, index, selected, label, code);
    });
}

// Uses the insert method with the index switched off, so the manager receives -1 and appends. The
// check and group forms below work the same way.
Value* AddMenuItem(ScriptEngine& engine) {
    return PlainItemCall(engine, L"AddMenuItem", &MenuManager::InsertItem, false);
}

Value* AddMenuCheckItem(ScriptEngine& engine) {
    return CheckItemCall(engine, L"AddMenuCheckItem", &MenuManager::InsertCheckItem, false);
}

Value* AddMenuGroupCheckItem(ScriptEngine& engine) {
    return GroupItemCall(engine, L"AddMenuGroupCheckItem", &MenuManager::InsertGroupCheckItem, false);
}

// Reads its own arguments because a sub-menu item carries the name of another menu in place of
// code: menu, sub-menu, spare, label.
Value* AddMenuSubMenu(ScriptEngine& engine) {
    return MenuCall(engine, L"AddMenuSubMenu", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const std::wstring subMenu = args.Text();
        Spare(args);
        const std::wstring label = args.Text();
        menus.InsertSubMenu(menu, -1, subMenu, label);
    });
}

Value* AddMenuSeparator(ScriptEngine& engine) {
    return MenuCall(engine, L"AddMenuSeparator", [](BuiltinArguments& args, MenuManager& menus) {
        menus.InsertSeparator(args.Text(), -1);
    });
}

Value* InsertMenuItem(ScriptEngine& engine) {
    return PlainItemCall(engine, L"InsertMenuItem", &MenuManager::InsertItem);
}

Value* InsertMenuCheckItem(ScriptEngine& engine) {
    return CheckItemCall(engine, L"InsertMenuCheckItem", &MenuManager::InsertCheckItem);
}

Value* InsertMenuGroupCheckItem(ScriptEngine& engine) {
    return GroupItemCall(engine, L"InsertMenuGroupCheckItem", &MenuManager::InsertGroupCheckItem);
}

// Here the index stands between the menu and the sub-menu name, so the reads are not those of
// AddMenuSubMenu with one added at the end.
Value* InsertMenuSubMenu(ScriptEngine& engine) {
    return MenuCall(engine, L"InsertMenuSubMenu", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = args.Int();
        const std::wstring subMenu = args.Text();
        Spare(args);
        const std::wstring label = args.Text();
        menus.InsertSubMenu(menu, index, subMenu, label);
    });
}

Value* InsertMenuSeparator(ScriptEngine& engine) {
    return MenuCall(engine, L"InsertMenuSeparator", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = args.Int();
        menus.InsertSeparator(menu, index);
    });
}

// The Set forms of the three item kinds hand over to a manager method made for it, while sub-menus
// and separators are replaced below by removing and inserting.
Value* SetMenuItem(ScriptEngine& engine) { return PlainItemCall(engine, L"SetMenuItem", &MenuManager::SetItem); }

Value* SetMenuCheckItem(ScriptEngine& engine) {
    return CheckItemCall(engine, L"SetMenuCheckItem", &MenuManager::SetCheckItem);
}

Value* SetMenuGroupCheckItem(ScriptEngine& engine) {
    return GroupItemCall(engine, L"SetMenuGroupCheckItem", &MenuManager::SetGroupCheckItem);
}

Value* SetMenuSubMenu(ScriptEngine& engine) {
    return MenuCall(engine, L"SetMenuSubMenu", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = args.Int();
        const std::wstring subMenu = args.Text();
        Spare(args);
        const std::wstring label = args.Text();
        // Tested after the reads, so the arguments are evaluated even for a refused index, but
        // before any change. Without the test, a bad index could remove nothing and still insert,
        // which would lengthen the menu.
        if (!menus.IsValidIndex(menu, index)) return;
        // Removing first keeps the place: in A, B, C with index 1, removal leaves A, C and the
        // insertion at 1 gives A, new, C. For the last item, index 2, two items remain, so the
        // insertion has to accept an index equal to the count. Inserting first would push the old
        // item to index 2 and the removal would then hit the new one.
        menus.RemoveItem(menu, index);
        menus.InsertSubMenu(menu, index, subMenu, label);
    });
}

Value* SetMenuSeparator(ScriptEngine& engine) {
    return MenuCall(engine, L"SetMenuSeparator", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = args.Int();
        // Same order as for a sub-menu: refuse a bad index, remove, then insert at the index that
        // has become free.
        if (!menus.IsValidIndex(menu, index)) return;
        menus.RemoveItem(menu, index);
        menus.InsertSeparator(menu, index);
    });
}

// Takes an index and no label; a script that knows the label can get the index from
// IndexOfMenuItem first.
Value* RemoveMenuItem(ScriptEngine& engine) {
    return MenuCall(engine, L"RemoveMenuItem", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = args.Int();
        menus.RemoveItem(menu, index);
    });
}

Value* RemoveAllMenuItem(ScriptEngine& engine) {
    // Empties the menu by name, whereas DeleteMenu asks the manager to delete the menu itself.
    return MenuCall(engine, L"RemoveAllMenuItem", [](BuiltinArguments& args, MenuManager& menus) {
        menus.RemoveAllItems(args.Text());
    });
}

Value* EnableMenuItem(ScriptEngine& engine) {
    return MenuCall(engine, L"EnableMenuItem", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = args.Int();
        menus.EnableItem(menu, index);
    });
}

Value* DisableMenuItem(ScriptEngine& engine) {
    return MenuCall(engine, L"DisableMenuItem", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = args.Int();
        menus.DisableItem(menu, index);
    });
}

// The menu name is read first because ItemIndex needs it to look up a label. An unknown label
// reaches the manager as -1, so it is the manager that decides what an index without an item does.
// The two handlers below follow the same pattern.
Value* CheckMenuItem(ScriptEngine& engine) {
    return MenuCall(engine, L"CheckMenuItem", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = ItemIndex(args, menus, menu);
        menus.CheckItem(menu, index);
    });
}

Value* UncheckMenuItem(ScriptEngine& engine) {
    return MenuCall(engine, L"UncheckMenuItem", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = ItemIndex(args, menus, menu);
        menus.UncheckItem(menu, index);
    });
}

Value* CheckMenuGroupItem(ScriptEngine& engine) {
    return MenuCall(engine, L"CheckMenuGroupItem", [](BuiltinArguments& args, MenuManager& menus) {
        const std::wstring menu = args.Text();
        const int index = ItemIndex(args, menus, menu);
        menus.CheckGroupItem(menu, index);
    });
}

// Written out instead of using MenuCall because the index is the result. An unknown label gives
// -1, while a missing owner or a call without arguments gives 0.
Value* IndexOfMenuItem(ScriptEngine& engine) {
    MenuManager* menus = OwnerMenus(engine);
    if (menus == nullptr) return Zero(engine);
    BuiltinArguments args(engine, L"IndexOfMenuItem");
    if (args.None()) return Zero(engine);
    const std::wstring menu = args.Text();
    const std::wstring label = args.Text();
    return engine.MakeNumValue(menus->IndexOfItem(menu, label));
}

// PostCommand ( id , Show ( ) | CheckMenuItem ( menu , label ) ): posted to
// the character, it shows it and checks its own item of the same menu.
TokenList ShowCharacterCode(const std::wstring& id, const std::wstring& menu, const std::wstring& label) {
    using namespace Interpreter;
    // The positions matter: AddMenuObjectNames replaces token 4, Show, and token 8, CheckMenuItem,
    // by number. A token added or removed before them must be matched there. The bit-or joins the
    // two calls into one expression, so that PostCommand receives both as its single code
    // argument.
    return {
        Token(IDENTIFIER, L"PostCommand"), Token(SEP_OPEN_PAREN, L"("), MakeStringToken(id),
        Token(SEP_COMMA, L","), Token(IDENTIFIER, L"Show"), Token(SEP_OPEN_PAREN, L"("),
        Token(SEP_CLOSE_PAREN, L")"), Token(OP_BIT_OR, L"|"), Token(IDENTIFIER, L"CheckMenuItem"),
        Token(SEP_OPEN_PAREN, L"("), MakeStringToken(menu), Token(SEP_COMMA, L","),
        MakeStringToken(label), Token(SEP_CLOSE_PAREN, L")"), Token(SEP_CLOSE_PAREN, L")"),
    };
}

// Adds one check item per character, labelled with its name, that shows the character when
// switched on and hides it when switched off. It does not use MenuCall, whose no-argument rule
// would end the call early.
Value* AddMenuObjectNames(ScriptEngine& engine) {
    Interpreter::BuiltinCaller* caller = Interpreter::CallerOf(engine);
    MenuManager* menus = caller != nullptr ? caller->Menus() : nullptr;
    if (menus == nullptr) return Zero(engine);
    BuiltinArguments args(engine, L"AddMenuObjectNames");
    // Read even on ")": no argument is the empty menu, which takes nothing.
    const std::wstring menu = args.Text();
    for (const Interpreter::BuiltinCaller* character : caller->Characters()) {
        const std::wstring objectId = character->ObjectID();
        // The main object gets no item, so this menu cannot hide it.
        if (objectId == L"MAIN_OBJECT") continue;
        const std::wstring objectName = character->ObjectName();
        // The ID addresses the character in PostCommand, while the name serves as the label.
        // CheckMenuItem gets that label as a text and so finds the item by label, whatever its
        // index in the other character's menu.
        const TokenList onCode = ShowCharacterCode(objectId, menu, objectName);
        // Copied and then changed in two places, so both codes address the same character, menu
        // and label. For an ID of X the result is PostCommand("X", Hide() | UncheckMenuItem(menu,
        // label)).
        TokenList offCode = onCode;
        offCode[4].text = L"Hide";
        offCode[8].text = L"UncheckMenuItem";
        // The items start out checked; the character's actual visibility is not asked for here.
        menus->AddCheckItem(menu, true, objectName, onCode, offCode);
    }
    return Zero(engine);
}

}  // namespace

// The names AddMenuObjectNames writes into its code, CheckMenuItem and UncheckMenuItem, are looked
// up as script names, so renaming either here means changing the tokens there as well.
void RegisterMenuFunctions() {
    Interpreter::RegisterBuiltin(L"IsPopupMenuVisible", IsPopupMenuVisible);
    Interpreter::RegisterBuiltin(L"CreateMenu", CreateMenu);
    Interpreter::RegisterBuiltin(L"DeleteMenu", DeleteMenu);
    Interpreter::RegisterBuiltin(L"AddMenuItem", AddMenuItem);
    Interpreter::RegisterBuiltin(L"AddMenuCheckItem", AddMenuCheckItem);
    Interpreter::RegisterBuiltin(L"AddMenuGroupCheckItem", AddMenuGroupCheckItem);
    Interpreter::RegisterBuiltin(L"AddMenuSubMenu", AddMenuSubMenu);
    Interpreter::RegisterBuiltin(L"AddMenuSeparator", AddMenuSeparator);
    Interpreter::RegisterBuiltin(L"InsertMenuItem", InsertMenuItem);
    Interpreter::RegisterBuiltin(L"InsertMenuCheckItem", InsertMenuCheckItem);
    Interpreter::RegisterBuiltin(L"InsertMenuGroupCheckItem", InsertMenuGroupCheckItem);
    Interpreter::RegisterBuiltin(L"InsertMenuSubMenu", InsertMenuSubMenu);
    Interpreter::RegisterBuiltin(L"InsertMenuSeparator", InsertMenuSeparator);
    Interpreter::RegisterBuiltin(L"SetMenuItem", SetMenuItem);
    Interpreter::RegisterBuiltin(L"SetMenuCheckItem", SetMenuCheckItem);
    Interpreter::RegisterBuiltin(L"SetMenuGroupCheckItem", SetMenuGroupCheckItem);
    Interpreter::RegisterBuiltin(L"SetMenuSubMenu", SetMenuSubMenu);
    Interpreter::RegisterBuiltin(L"SetMenuSeparator", SetMenuSeparator);
    Interpreter::RegisterBuiltin(L"RemoveMenuItem", RemoveMenuItem);
    Interpreter::RegisterBuiltin(L"RemoveAllMenuItem", RemoveAllMenuItem);
    Interpreter::RegisterBuiltin(L"EnableMenuItem", EnableMenuItem);
    Interpreter::RegisterBuiltin(L"DisableMenuItem", DisableMenuItem);
    Interpreter::RegisterBuiltin(L"CheckMenuItem", CheckMenuItem);
    Interpreter::RegisterBuiltin(L"UncheckMenuItem", UncheckMenuItem);
    Interpreter::RegisterBuiltin(L"CheckMenuGroupItem", CheckMenuGroupItem);
    Interpreter::RegisterBuiltin(L"IndexOfMenuItem", IndexOfMenuItem);
    Interpreter::RegisterBuiltin(L"AddMenuObjectNames", AddMenuObjectNames);
}

}  // namespace Vorn::Builtins
