#include "Source/GameComponent/ScriptObject/MenuCommand.h"

namespace Vorn::GameComponent {

namespace {

Marl::IdPool& MenuCommandIdPool() {
    static Marl::IdPool pool(MenuCommandIdCount - 1);
    return pool;
}

}  // namespace

int AllocateMenuCommandId() {
    int id = MenuCommandIdPool().Allocate();
    return id < 0 ? -1 : id + FirstMenuCommandId;
}

void ReleaseMenuCommandId(int commandId) {
    int id = commandId - FirstMenuCommandId;
    if (id < 0 || id >= MenuCommandIdCount) return;
    MenuCommandIdPool().Release(id);
}

int MenuCommandIdsInUse() { return MenuCommandIdPool().CountInUse(); }

}  // namespace Vorn::GameComponent
