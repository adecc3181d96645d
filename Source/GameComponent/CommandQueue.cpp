/*
 * Holds calls until the frame thread drains them; one lock serves all queues.
 */
#include "Source/GameComponent/CommandQueue.h"

#include <utility>

namespace Vorn::GameComponent {

Marl::Threading::CriticalSection CommandQueueLock;

void CommandQueue::Push(Interpreter::TokenList call) {
    Marl::Threading::ScopedLock lock(CommandQueueLock);
    calls_.push_back(std::move(call));
}

void CommandQueue::Drain(const Runner& run) {
    // Fixing the count first ends the drain even if every call queues another one.
    std::size_t count = Size();
    for (std::size_t i = 0; i < count; ++i) {
        Interpreter::TokenList call;
        {
            Marl::Threading::ScopedLock lock(CommandQueueLock);
            // The count was read under an earlier lock, so a Clear in between may have emptied the
            // queue.
            if (calls_.empty()) return;
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        run(call);
    }
}

std::size_t CommandQueue::Size() const {
    Marl::Threading::ScopedLock lock(CommandQueueLock);
    return calls_.size();
}

void CommandQueue::Clear() {
    Marl::Threading::ScopedLock lock(CommandQueueLock);
    calls_.clear();
}

}  // namespace Vorn::GameComponent
