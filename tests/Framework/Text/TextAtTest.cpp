/*
 * Looks up entries by index in a plain array and in a std::array, which have to behave alike.
 */
#include "Framework/Text/TextAt.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

using Marl::Text::TextAt;

namespace {

const std::wstring Builtin[] = {L"zero", L"one", L"two"};
const std::array<std::wstring, 3> Standard = {L"zero", L"one", L"two"};

TEST(TextAt, GivesTheEntryInsideTheTableAndEmptyOutside) {
    struct Case {
        int index;
        const wchar_t* expected;
    };
    // Tests both sides of each border, -1 and 0, 2 and 3, and the extremes of int.
    const Case cases[] = {
        {0, L"zero"}, {2, L"two"}, {-1, L""}, {3, L""}, {INT_MIN, L""}, {INT_MAX, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(TextAt(Builtin, c.index), c.expected);
        EXPECT_EQ(TextAt(Standard, c.index), c.expected);
    }
}

TEST(TextAt, AnEntryIsTheTablesOwnText) {
    // Equal addresses prove that no copy is made, so the reference lives only as long as the
    // table.
    EXPECT_EQ(&TextAt(Builtin, 1), &Builtin[1]);
    EXPECT_EQ(&TextAt(Standard, 1), &Standard[1]);
}

}  // namespace
