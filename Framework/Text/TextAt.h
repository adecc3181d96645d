#pragma once
#include <cstddef>
#include <iterator>
#include <string>

namespace Marl::Text {

// The text at index in a fixed table of texts (a built-in array or a
// std::array); "" for an index outside the table.
template <typename Table>
const std::wstring& TextAt(const Table& table, int index) {
    static const std::wstring none;
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(table)) return none;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace Marl::Text
