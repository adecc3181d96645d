#pragma once

namespace Marl {

// An empty base that forbids copying; the tag keeps each user's base distinct.
template <class Tag>
class non_copyable {
protected:
    non_copyable() = default;
    ~non_copyable() = default;

public:
    non_copyable(const non_copyable&) = delete;
    non_copyable& operator=(const non_copyable&) = delete;
};

}  // namespace Marl
