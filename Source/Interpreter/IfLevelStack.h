#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Vorn::Interpreter {

// The levels of the open if-statements of a run: 0 while no branch has been
// taken, 1 while the current branch runs, 2 once a branch has been taken or
// inside a skipped branch. Whether the statement at hand is skipped is kept
// beside them, since every statement asks.
class IfLevelStack {
public:
    void Reserve(std::size_t levels) { levels_.reserve(levels); }
    bool Empty() const { return levels_.empty(); }
    int Top() const { return levels_.back(); }
    // A level is open and its current branch does not run.
    bool Skipping() const { return skipping_; }
    const std::vector<int>& Levels() const { return levels_; }

    void Push(int level) {
        levels_.push_back(level);
        skipping_ = level != 1;
    }
    void SetTop(int level) {
        levels_.back() = level;
        skipping_ = level != 1;
    }
    void Pop() {
        levels_.pop_back();
        skipping_ = !levels_.empty() && levels_.back() != 1;
    }
    void Clear() {
        levels_.clear();
        skipping_ = false;
    }
    void Swap(IfLevelStack& other) noexcept {
        levels_.swap(other.levels_);
        std::swap(skipping_, other.skipping_);
    }

private:
    std::vector<int> levels_;
    bool skipping_ = false;
};

}  // namespace Vorn::Interpreter
