#pragma once
#include <cstddef>
#include <deque>
#include <functional>

#include "Framework/Threading/CriticalSection.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::GameComponent {

// Guards every character's command queue: launched-program threads append
// while the frame thread drains.
extern Marl::Threading::CriticalSection CommandQueueLock;

// Calls handed to a character for its next input pass, first in first out.
class CommandQueue {
public:
    using Runner = std::function<void(const Interpreter::TokenList&)>;

    void Push(Interpreter::TokenList call);
    // Runs the calls queued before the drain began, each outside the lock so
    // that a call may queue more; those wait for the next drain.
    void Drain(const Runner& run);
    std::size_t Size() const;
    void Clear();

private:
    std::deque<Interpreter::TokenList> calls_;
};

}  // namespace Vorn::GameComponent
