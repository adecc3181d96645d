#include "Source/GameComponent/ZOrderQueue.h"

#include <algorithm>
#include <vector>

#include "Source/GameComponent/GameObject.h"

namespace Vorn::GameComponent {

Marl::Threading::CriticalSection ZOrderLock;

namespace {

struct ZOrderRequest {
    GameObject* parent;
    GameObject* object;
};

std::vector<ZOrderRequest> queue;

}  // namespace

void QueueZOrder(GameObject* parent, GameObject* object) {
    if (object == nullptr) return;
    Marl::Threading::ScopedLock lock(ZOrderLock);
    queue.push_back({parent, object});
}

GameObject* PendingParent(GameObject* object) {
    Marl::Threading::ScopedLock lock(ZOrderLock);
    for (size_t i = queue.size(); i-- > 0;) {
        if (queue[i].object == object) return queue[i].parent;
    }
    return object != nullptr ? object->Parent() : nullptr;
}

void QueueResort(GameObject* object) {
    if (object == nullptr) return;
    Marl::Threading::ScopedLock lock(ZOrderLock);
    QueueZOrder(PendingParent(object), object);
}

void DrainZOrderQueue() {
    Marl::Threading::ScopedLock lock(ZOrderLock);
    // By index: a refused request may queue the undoing of its follow.
    for (size_t i = 0; i < queue.size(); ++i) {
        ZOrderRequest request = queue[i];
        if (request.object == nullptr) continue;
        // Docking two nodes to each other would cut both out of the tree.
        if (GameObject::IsInSubtree(request.parent, request.object)) {
            request.object->OnInsertRefused(request.parent);
            continue;
        }
        request.object->InsertIntoParent(request.parent);
    }
    queue.clear();
}

void ForgetZOrder(GameObject* object) {
    Marl::Threading::ScopedLock lock(ZOrderLock);
    // Entries are blanked, not erased, so that a drain in progress keeps its place.
    for (ZOrderRequest& request : queue) {
        if (request.object == object) request.object = nullptr;
        if (request.parent == object) request.object = nullptr;
    }
}

std::size_t QueuedZOrderCount() {
    Marl::Threading::ScopedLock lock(ZOrderLock);
    return queue.size();
}

}  // namespace Vorn::GameComponent
