/*
 * Checks a queue of script calls that are pushed now and run later. Drain hands each waiting call
 * to a callback in push order and leaves the queue empty, unless the callback itself pushes more.
 */
#include "Source/GameComponent/CommandQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vorn::GameComponent;
using Vorn::Interpreter::MakeStringToken;
using Vorn::Interpreter::TokenList;

namespace {

TokenList Call(const std::wstring& name) { return {MakeStringToken(name)}; }

TEST(CommandQueue, RunsTheQueuedCallsInOrderAndEmpties) {
    CommandQueue queue;
    queue.Push(Call(L"a"));
    queue.Push(Call(L"b"));
    std::vector<std::wstring> ran;
    queue.Drain([&](const TokenList& call) { ran.push_back(call[0].text); });
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(queue.Size(), 0u);
}

// A call that queues another must not keep one drain going forever. The first drain runs "first"
// alone and leaves "again" waiting, so Size is 1 until the second drain.
TEST(CommandQueue, CallsQueuedDuringADrainWaitForTheNext) {
    CommandQueue queue;
    queue.Push(Call(L"first"));
    std::vector<std::wstring> ran;
    auto run = [&](const TokenList& call) {
        ran.push_back(call[0].text);
        // Pushes into the queue while it is being drained, so Drain must not walk a container that
        // this push could change under it.
        if (call[0].text == L"first") queue.Push(Call(L"again"));
    };
    queue.Drain(run);
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"first"}));
    EXPECT_EQ(queue.Size(), 1u);
    queue.Drain(run);
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"first", L"again"}));
}

TEST(CommandQueue, AnEmptyQueueRunsNothing) {
    CommandQueue queue;
    int runs = 0;
    queue.Drain([&](const TokenList&) { ++runs; });
    EXPECT_EQ(runs, 0);
}

}  // namespace
