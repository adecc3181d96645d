#pragma once
#include <cstddef>

namespace TestSupport {

// Watches the C++ allocations of the calling thread while it lives: the
// largest size asked for and the sum of all, and, once FailAbove is given, a
// failure (as when memory runs out) of every request larger than that.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    void FailAbove(std::size_t bytes);
    std::size_t Largest() const;
    unsigned long long Total() const;
};

}  // namespace TestSupport
