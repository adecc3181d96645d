#include "Source/Interpreter/TokenList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Source/Interpreter/ListCode.h"
#include "Words.h"

using namespace Vorn::Interpreter;
using InterpreterTest::Words;

namespace {
TokenList WithCode(const wchar_t* words) {
    TokenList list = Words(words);
    list.KeepCode(std::make_unique<ListCode>(list));
    return list;
}
}  // namespace

TEST(TokenLists, ChangingATokenForgetsTheCode) {
    const std::vector<std::function<void(TokenList&)>> changes = {
        [](TokenList& l) { l[0].number = 2; },
        [](TokenList& l) { l.at(1).kind = OP_MULTIPLY; },
        [](TokenList& l) { l.front().text = L"x"; },
        [](TokenList& l) { l.back().number = 9; },
        [](TokenList& l) { l.data()->kind = STRING; },
        [](TokenList& l) { l.begin()->number = 3; },
        [](TokenList& l) { (l.end() - 1)->number = 3; },
        [](TokenList& l) { l.rbegin()->number = 3; },
        [](TokenList& l) { (l.rend() - 1)->number = 3; },
        [](TokenList& l) { l.push_back(Token(OP_ADD, L"+")); },
        [](TokenList& l) { l.emplace_back(OP_ADD, L"+"); },
        [](TokenList& l) { l.insert(l.cbegin(), Token(NUMBER, L"1", 1)); },
        [](TokenList& l) { l.emplace(l.cbegin(), NUMBER, L"1", 1); },
        [](TokenList& l) { l.erase(l.cbegin()); },
        [](TokenList& l) { l.pop_back(); },
        [](TokenList& l) { l.clear(); },
        [](TokenList& l) { l.resize(1); },
        [](TokenList& l) { l.assign(3, Token(NUMBER, L"4", 4)); },
        [](TokenList& l) { l = Words(L"4 - 5"); },
        [](TokenList& l) {
            TokenList other = Words(L"7");
            l = other;
        },
        [](TokenList& l) { l = {Token(NUMBER, L"8", 8)}; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        TokenList list = WithCode(L"1 + 2");
        ASSERT_NE(list.Code(), nullptr);
        changes[i](list);
        EXPECT_EQ(list.Code(), nullptr) << i;
        EXPECT_FALSE(list.EvaluatedBefore()) << i;
    }
}

TEST(TokenLists, CodeMovesWithTheTokensAndCopiesStartWithout) {
    TokenList list = WithCode(L"1 + 2");
    const ListCode* code = list.Code();
    const TokenList copy = list;
    EXPECT_EQ(copy.Code(), nullptr);
    EXPECT_FALSE(copy.EvaluatedBefore());
    ASSERT_EQ(copy.size(), list.size());
    for (std::size_t i = 0; i < copy.size(); ++i) EXPECT_EQ(copy[i].text, std::as_const(list)[i].text);

    TokenList moved = std::move(list);
    EXPECT_EQ(moved.Code(), code);
    EXPECT_TRUE(moved.Code()->Matches(moved));
    TokenList assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.Code(), code);

    TokenList other = Words(L"3");
    other.MarkEvaluated();
    assigned.swap(other);
    EXPECT_EQ(other.Code(), code);
    EXPECT_TRUE(assigned.EvaluatedBefore());

    // Growing a list of lists moves them, code and all.
    std::vector<TokenList> lists;
    lists.push_back(WithCode(L"4"));
    const ListCode* first = lists[0].Code();
    for (int i = 0; i < 20; ++i) lists.push_back(Words(L"5"));
    EXPECT_EQ(lists[0].Code(), first);
}

TEST(TokenLists, AListIsMarkedOnceBeforeItGetsCode) {
    const TokenList list = Words(L"1");
    EXPECT_FALSE(list.EvaluatedBefore());
    list.MarkEvaluated();
    EXPECT_TRUE(list.EvaluatedBefore());
    EXPECT_EQ(list.Code(), nullptr);
    list.KeepCode(std::make_unique<ListCode>(list));
    EXPECT_NE(list.Code(), nullptr);
    EXPECT_FALSE(list.EvaluatedBefore());
    list.MarkEvaluated();  // code kept already: nothing changes
    EXPECT_NE(list.Code(), nullptr);
}
