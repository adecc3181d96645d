#pragma once
#include <string>
#include <utility>

#include "Source/GameComponent/GameObject.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::GameComponent {

// A pending event of a character; the character keeps the one of highest
// priority in its next logic pass.
struct EventRequest {
    EventRequest() = default;
    EventRequest(std::wstring name, int priority, int action)
        : name(std::move(name)), priority(priority), action(action) {}

    void SetCode(Interpreter::TokenList tokens) { code = std::move(tokens); }

    // FuncName of the record to start; empty starts nothing.
    std::wstring name;
    int priority = 0;
    // DragDropState: NONE 0, DRAG 1, DROP 2.
    int action = 0;
    // DockingState: NONE 0, DOCKING 1, PURGE 2.
    int docking = 0;
    GameObject* sender = nullptr;
    ObjectRect area;
    std::wstring soundName;
    std::wstring popupMenuName;
    // One expression evaluated when the request is picked; empty for none.
    Interpreter::TokenList code;
};

}  // namespace Vorn::GameComponent
