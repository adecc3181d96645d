#pragma once
#include <cstddef>
#include <new>
#include <utility>

#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

// The values of one type that a statement makes, in storage reserved once,
// so that no value moves while the statement runs. Reaching the capacity
// raises the capacity message; the last slot is never handed out. Resetting
// gives back the slots above the base, which a nested evaluation raises so
// that the interrupted statement keeps its values. A slot once made keeps
// its value object, which the next statement makes anew in place through
// RemakePooled (each value type has one): no allocation, and a text keeps
// its characters' storage. A type that holds storage of its own also has a
// GiveBackPooled, called for each slot given back, so that what a long
// value took does not outlive its statement.
template <typename T>
class ValuePool {
public:
    explicit ValuePool(std::size_t capacity)
        : capacity_(capacity),
          slots_(static_cast<T*>(::operator new(sizeof(T) * (capacity != 0 ? capacity : 1), std::align_val_t(alignof(T))))) {}
    ~ValuePool() {
        for (std::size_t i = 0; i < made_; ++i) slots_[i].~T();
        ::operator delete(slots_, std::align_val_t(alignof(T)));
    }
    ValuePool(const ValuePool&) = delete;
    ValuePool& operator=(const ValuePool&) = delete;

    template <typename... Args>
    [[gnu::always_inline]] T* Make(Args&&... args) {
        if (size_ >= capacity_) throw ScriptException(CapacityExceededMessage);
        T* slot = slots_ + size_;
        if (size_ < made_) {
            RemakePooled(*slot, std::forward<Args>(args)...);
        } else {
            new (slot) T(std::forward<Args>(args)...);
            ++made_;
        }
        if (++size_ >= capacity_) throw ScriptException(CapacityExceededMessage);
        return slot;
    }

    // A value that is used up where it is made and never looked at: counted
    // like any other, while its slot keeps what it held.
    template <typename... Args>
    [[gnu::always_inline]] void MakeUnused(Args&&... args) {
        if (size_ >= capacity_) throw ScriptException(CapacityExceededMessage);
        if (size_ >= made_) {
            new (slots_ + size_) T(std::forward<Args>(args)...);
            ++made_;
        }
        if (++size_ >= capacity_) throw ScriptException(CapacityExceededMessage);
    }

    void Reset() {
        if constexpr (requires(T& value) { GiveBackPooled(value); })
            for (std::size_t i = base_; i < size_; ++i) GiveBackPooled(slots_[i]);
        size_ = base_;
    }
    std::size_t Size() const { return size_; }
    std::size_t Base() const { return base_; }
    void SetBase(std::size_t base) { base_ = base; }

private:
    std::size_t capacity_;
    std::size_t size_ = 0;
    std::size_t base_ = 0;
    std::size_t made_ = 0;
    T* slots_;
};

}  // namespace Vorn::Interpreter
