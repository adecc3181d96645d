#pragma once
#include <cstdint>
#include <vector>

namespace Marl {

// Small integer ids from 0 to a largest id, lowest free first.
class IdPool {
public:
    explicit IdPool(int largestId);

    // The lowest free id at or above the search hint; -1 when there is none.
    int Allocate();
    // Ids outside 0..largest id are ignored.
    void Release(int id);

    bool IsInUse(int id) const;
    int LargestId() const { return largestId_; }
    int CountInUse() const { return countInUse_; }

private:
    std::vector<std::uint32_t> words_;
    int largestId_;
    int wordCount_;
    int searchHint_ = 0;
    int countInUse_ = 0;
};

}  // namespace Marl
