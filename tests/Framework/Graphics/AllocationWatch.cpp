#include "Framework/Graphics/AllocationWatch.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

struct ThreadWatch {
    bool active = false;
    std::size_t largest = 0;
    unsigned long long total = 0;
    std::size_t failAbove = std::numeric_limits<std::size_t>::max();
};

thread_local ThreadWatch watch;

}  // namespace

// Replaces the program's allocator; every other form of new (arrays,
// nothrow) comes through this one, and the library's deletes free what it
// takes from malloc.
void* operator new(std::size_t size) {
    if (watch.active) {
        if (size > watch.largest) watch.largest = size;
        watch.total += size;
        if (size > watch.failAbove) throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

namespace TestSupport {

AllocationWatch::AllocationWatch() { watch = ThreadWatch{true}; }
AllocationWatch::~AllocationWatch() { watch = ThreadWatch{}; }
void AllocationWatch::FailAbove(std::size_t bytes) { watch.failAbove = bytes; }
std::size_t AllocationWatch::Largest() const { return watch.largest; }
unsigned long long AllocationWatch::Total() const { return watch.total; }

}  // namespace TestSupport
