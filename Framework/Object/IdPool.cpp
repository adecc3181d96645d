#include "Framework/Object/IdPool.h"

namespace Marl {

// Rounds up to whole words: 19999 gives 20031 / 32 = 625. A largest id of -1 gives no words, and
// Allocate then returns -1.
IdPool::IdPool(int largestId)
    : largestId_(largestId < -1 ? -1 : largestId), wordCount_((largestId_ + 1 + 31) / 32) {
    words_.assign(static_cast<std::size_t>(wordCount_), 0u);
}

int IdPool::Allocate() {
    Threading::ScopedLock hold(lock_);
    while (searchHint_ <= largestId_) {
        int id = searchHint_++;
        std::uint32_t bit = 1u << (id % 32);
        std::uint32_t& word = words_[static_cast<std::size_t>(id / 32)];
        if ((word & bit) == 0) {
            word |= bit;
            ++countInUse_;
            return id;
        }
    }
    return -1;
}

void IdPool::Release(int id) {
    if (id < 0 || id > largestId_) return;
    Threading::ScopedLock hold(lock_);
    std::uint32_t bit = 1u << (id % 32);
    std::uint32_t& word = words_[static_cast<std::size_t>(id / 32)];
    // A second release of the same id must not drive the count below the truth.
    if (word & bit) {
        word &= ~bit;
        --countInUse_;
    }
    if (id < searchHint_) searchHint_ = id;
}

bool IdPool::IsInUse(int id) const {
    if (id < 0 || id > largestId_) return false;
    Threading::ScopedLock hold(lock_);
    return (words_[static_cast<std::size_t>(id / 32)] >> (id % 32)) & 1u;
}

int IdPool::CountInUse() const {
    Threading::ScopedLock hold(lock_);
    return countInUse_;
}

}  // namespace Marl
