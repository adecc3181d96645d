#pragma once
#include <cstdint>
#include <vector>

#include "Framework/Threading/CriticalSection.h"

namespace Marl {

// Small integer ids from 0 to a largest id, lowest free first. Any thread
// may draw from a pool: each operation holds the pool's own lock.
class IdPool {
public:
    explicit IdPool(int largestId);
    IdPool(const IdPool&) = delete;
    IdPool& operator=(const IdPool&) = delete;

    // The lowest free id at or above the search hint; -1 when there is none.
    int Allocate();
    // Ids outside 0..largest id are ignored.
    void Release(int id);

    bool IsInUse(int id) const;
    int LargestId() const { return largestId_; }
    int CountInUse() const;

private:
    mutable Threading::CriticalSection lock_;
    std::vector<std::uint32_t> words_;
    int largestId_;
    int wordCount_;
    int searchHint_ = 0;
    int countInUse_ = 0;
};

}  // namespace Marl
