/*
 * Checks that a list of event requests hands one winner to a callback and forgets the rest. Pick
 * returns whether there was anything to handle.
 */
#include "Source/GameComponent/EventRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vorn::GameComponent;

namespace {

struct PickCase {
    std::vector<std::pair<std::wstring, int>> pushed;
    std::wstring winner;
};

// Among equals the earliest push wins: with b and c both at 7, b is picked. The losers are gone
// afterwards, not kept for another pick.
TEST(EventRequestList, PicksTheFirstOfTheHighestPriority) {
    const PickCase cases[] = {
        {{{L"a", 6}, {L"b", 6}}, L"a"},
        {{{L"a", 2}, {L"b", 7}, {L"c", 7}}, L"b"},
        {{{L"start", 0}}, L"start"},
        {{{L"a", 3}, {L"exit", 10}, {L"post", 8}}, L"exit"},
    };
    for (const PickCase& c : cases) {
        EventRequestList list;
        for (const auto& [name, priority] : c.pushed) list.Push(EventRequest(name, priority, 0));
        std::wstring picked;
        EXPECT_TRUE(list.Pick([&](EventRequest& r) { picked = r.name; }));
        EXPECT_EQ(picked, c.winner);
        EXPECT_EQ(list.Size(), 0u);
    }
}

// The list is emptied after the handler has run, so a handler cannot post a follow-up this way,
// even at a higher priority.
TEST(EventRequestList, ARequestPushedDuringThePickIsDropped) {
    EventRequestList list;
    list.Push(EventRequest(L"click", 6, 0));
    int handled = 0;
    list.Pick([&](EventRequest&) {
        ++handled;
        list.Push(EventRequest(L"posted", 8, 0));
    });
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_FALSE(list.Pick([&](EventRequest&) { ++handled; }));
    EXPECT_EQ(handled, 1);
}

}  // namespace
