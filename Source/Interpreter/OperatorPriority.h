#pragma once
#include <array>

#include "Source/Interpreter/TokenKind.h"

namespace Vorn::Interpreter {

// How the evaluator treats a token kind: its priority while waiting on the
// operator stack, its priority when read, and how many values it takes.
// A stack priority above the input priority makes an operator group to the
// left, one below to the right. Kinds that are no operators have all zero.
struct OperatorPriority {
    int stack;
    int input;
    int arity;
};

namespace Detail {
constexpr std::array<OperatorPriority, TokenKindCount> MakeTable() {
    std::array<OperatorPriority, TokenKindCount> t{};
    auto set = [&t](int first, int last, OperatorPriority p) {
        for (int k = first; k <= last; ++k) t[k] = p;
    };
    set(OP_EQUAL, OP_NOT_EQUAL, {18, 17, 2});
    set(OP_GREATER_EQUAL, OP_LESS, {20, 19, 2});
    set(OP_ADD_ASSIGN, OP_ASSIGN, {3, 4, 2});
    set(OP_ADD, OP_SUBTRACT, {22, 21, 2});
    set(OP_MULTIPLY, OP_REMAINDER, {24, 23, 2});
    set(OP_NOT, OP_NOT, {25, 26, 1});
    set(OP_LOGICAL_AND, OP_LOGICAL_AND, {10, 9, 2});
    set(OP_LOGICAL_OR, OP_LOGICAL_OR, {8, 7, 2});
    set(OP_BIT_NOT, OP_BIT_NOT, {25, 26, 1});
    set(OP_BIT_AND, OP_BIT_AND, {16, 15, 2});
    set(OP_BIT_OR, OP_BIT_OR, {12, 11, 2});
    set(OP_BIT_XOR, OP_BIT_XOR, {14, 13, 2});
    set(OP_MEMBER, OP_MEMBER, {28, 27, 2});
    set(OP_CONDITIONAL, OP_CONDITIONAL, {5, 6, 3});
    set(UNARY_PLUS, UNARY_MINUS, {25, 26, 1});
    set(SEP_COMMA, SEP_COMMA, {2, 1, 2});
    set(SEP_COLON, SEP_COLON, {5, 6, 0});
    set(SEP_OPEN_PAREN, SEP_OPEN_PAREN, {0, 30, 0});
    set(SEP_CLOSE_PAREN, SEP_CLOSE_PAREN, {29, 0, 0});
    set(SEP_OPEN_BRACKET, SEP_OPEN_BRACKET, {0, 30, 0});
    set(SEP_CLOSE_BRACKET, SEP_CLOSE_BRACKET, {29, 0, 0});
    return t;
}


inline constexpr std::array<OperatorPriority, TokenKindCount> PriorityTable = MakeTable();
}  // namespace Detail

// kind must lie in 0..60.
inline const OperatorPriority& PriorityOf(int kind) { return Detail::PriorityTable[kind]; }

}  // namespace Vorn::Interpreter
