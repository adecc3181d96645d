#pragma once
#include "Framework/Object/IdPool.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::GameComponent {

// What one text item of a character's menu does when it is chosen.
struct MenuCommand {
    enum Kind { Plain = 0, Check = 1, Radio = 2 };

    int commandId = -1;
    int kind = Plain;
    // Run on a click (plain, radio) or when the click checks the item.
    Vorn::Interpreter::TokenList code;
    // Run when the click unchecks a check item.
    Vorn::Interpreter::TokenList offCode;
};

// Command ids start here, so they fit the low word of WM_COMMAND's wParam.
constexpr int FirstMenuCommandId = 0xA000;
constexpr int MenuCommandIdCount = 4000;

// The ids of all menus of the process: a free id is taken by a new item and
// given back when the item goes. -1 when all are in use.
int AllocateMenuCommandId();
void ReleaseMenuCommandId(int commandId);
int MenuCommandIdsInUse();

}  // namespace Vorn::GameComponent
