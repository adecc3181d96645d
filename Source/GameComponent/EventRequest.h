#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Threading/CriticalSection.h"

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

// Guards every character's requests. Held through a whole pick; it is
// re-entrant, so what the pick runs may push.
extern Marl::Threading::CriticalSection EventRequestLock;

// A character's pending requests. One is picked a frame and the rest,
// with anything pushed while the winner is handled, are dropped.
class EventRequestList {
public:
    void Push(const EventRequest& request);
    // The first of the highest priority, handled with the lock held; false
    // when nothing was pending.
    bool Pick(const std::function<void(EventRequest&)>& handle);
    std::size_t Size() const;

private:
    std::vector<EventRequest> requests_;
};

}  // namespace Vorn::GameComponent
