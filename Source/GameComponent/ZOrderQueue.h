#pragma once
#include <cstddef>

#include "Framework/Threading/CriticalSection.h"

namespace Vorn::GameComponent {

class GameObject;

// Guards the z-order queue: requests come from anywhere in a frame's
// passes, and the frame loop drains them at one fixed point.
extern Marl::Threading::CriticalSection ZOrderLock;

// Asks that object be re-inserted into parent by its z at the next drain.
void QueueZOrder(GameObject* parent, GameObject* object);
// Re-inserts every queued object, in queue order, then empties the queue.
// A request to move a node under itself or its own subtree is refused
// (the node is told through OnInsertRefused); requests made while draining
// are carried out in the same drain.
void DrainZOrderQueue();
// The parent the queued requests will leave the object under: that of its
// last request, or its parent now when it has none.
GameObject* PendingParent(GameObject* object);
// Asks that object be re-sorted by its z among the siblings it will have by
// then, so that a re-sort asked after a docking does not take it back.
void QueueResort(GameObject* object);
// Drops every request that names the object, which is going away.
void ForgetZOrder(GameObject* object);
std::size_t QueuedZOrderCount();

}  // namespace Vorn::GameComponent
