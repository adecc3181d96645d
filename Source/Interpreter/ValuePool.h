#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

// The values of one type that a statement makes, constructed in place in
// storage reserved once, so that no value moves while the statement runs.
// Reaching the capacity raises the capacity message; the last slot is never
// handed out. Resetting destroys the values above the base, which a nested
// evaluation raises so that the interrupted statement keeps its values.
template <typename T>
class ValuePool {
public:
    explicit ValuePool(std::size_t capacity) : capacity_(capacity) { items_.reserve(capacity); }

    template <typename... Args>
    T* Make(Args&&... args) {
        if (items_.size() >= capacity_) throw ScriptException(CapacityExceededMessage);
        items_.emplace_back(std::forward<Args>(args)...);
        if (items_.size() >= capacity_) throw ScriptException(CapacityExceededMessage);
        return &items_.back();
    }

    void Reset() { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(base_), items_.end()); }
    std::size_t Size() const { return items_.size(); }
    std::size_t Base() const { return base_; }
    void SetBase(std::size_t base) { base_ = base; }

private:
    std::size_t capacity_;
    std::size_t base_ = 0;
    std::vector<T> items_;
};

}  // namespace Vorn::Interpreter
