/*
 * Collects event requests and hands the strongest to a callback, all under one lock shared by
 * every list. Other threads that push during the callback wait until Pick has returned.
 */
#include "Source/GameComponent/EventRequest.h"

namespace Vorn::GameComponent {

Marl::Threading::CriticalSection EventRequestLock;

void EventRequestList::Push(const EventRequest& request) {
    Marl::Threading::ScopedLock lock(EventRequestLock);
    requests_.push_back(request);
}

bool EventRequestList::Pick(const std::function<void(EventRequest&)>& handle) {
    Marl::Threading::ScopedLock lock(EventRequestLock);
    if (requests_.empty()) return false;
    std::size_t best = 0;
    for (std::size_t i = 1; i < requests_.size(); ++i) {
        // Strictly greater keeps the earliest of equals: priorities 3, 5, 5 pick index 1.
        if (requests_[i].priority > requests_[best].priority) best = i;
    }
    // Out of the array before anything runs: pushes cannot disturb it.
    EventRequest winner = std::move(requests_[best]);
    requests_.clear();
    // Clears the list even if handle throws, and before the lock is released.
    struct DropOnExit {
        std::vector<EventRequest>& list;
        ~DropOnExit() { list.clear(); }
    } drop{requests_};
    handle(winner);
    return true;
}

std::size_t EventRequestList::Size() const {
    Marl::Threading::ScopedLock lock(EventRequestLock);
    return requests_.size();
}

}  // namespace Vorn::GameComponent
