/*
 * Keeps popup requests in one locked table, each under a fresh id that a window message can carry
 * in its place. Taking a request erases it, so an id is good for one use.
 */
#include "Source/GameComponent/MenuRequest.h"

#include <map>

#include "Framework/Threading/CriticalSection.h"

namespace Vorn::GameComponent {

namespace {
Marl::Threading::CriticalSection menuRequestLock;
std::map<unsigned, MenuRequest> outstanding;
unsigned lastId = 0;
}  // namespace

unsigned AddMenuRequest(const MenuRequest& request) {
    Marl::Threading::ScopedLock lock(menuRequestLock);
    // The counter wraps to 0 after the largest unsigned value, so 0 and ids still waiting are
    // stepped over.
    do {
        ++lastId;
    } while (lastId == 0 || outstanding.count(lastId) != 0);
    outstanding[lastId] = request;
    return lastId;
}

bool TakeMenuRequest(unsigned id, MenuRequest& request) {
    Marl::Threading::ScopedLock lock(menuRequestLock);
    auto found = outstanding.find(id);
    if (found == outstanding.end()) return false;
    request = std::move(found->second);
    outstanding.erase(found);
    return true;
}

void ForgetMenuRequests(const ViewObject* target) {
    Marl::Threading::ScopedLock lock(menuRequestLock);
    // erase hands back the next entry, which keeps the walk valid while entries go.
    for (auto i = outstanding.begin(); i != outstanding.end();) {
        if (i->second.target == target)
            i = outstanding.erase(i);
        else
            ++i;
    }
}

}  // namespace Vorn::GameComponent
