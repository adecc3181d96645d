#pragma once
#include <string>

namespace Vorn::Interpreter {

// The kinds of a token. The numbers are fixed: saved data and the
// evaluator's priority table depend on them.
enum TokenKind : int {
    IDENTIFIER = 0,
    NUMBER = 1,
    STRING = 2,
    FUNC_BLOCK = 3,
    VARIABLE = 4,
    KEYWORD_BEGIN = 5,
    KEYWORD_NUMBER = 6,
    KEYWORD_STRING = 7,
    KEYWORD_BOOL = 8,
    KEYWORD_TRUE = 9,
    KEYWORD_FALSE = 10,
    KEYWORD_IF = 11,
    KEYWORD_ELSEIF = 12,
    KEYWORD_ELSE = 13,
    KEYWORD_ENDIF = 14,
    KEYWORD_RETURN = 15,
    KEYWORD_END = 16,
    OPERATOR_BEGIN = 17,
    OP_EQUAL = 18,
    OP_NOT_EQUAL = 19,
    OP_GREATER_EQUAL = 20,
    OP_GREATER = 21,
    OP_LESS_EQUAL = 22,
    OP_LESS = 23,
    OP_ADD_ASSIGN = 24,
    OP_SUBTRACT_ASSIGN = 25,
    OP_MULTIPLY_ASSIGN = 26,
    OP_DIVIDE_ASSIGN = 27,
    OP_REMAINDER_ASSIGN = 28,
    OP_AND_ASSIGN = 29,
    OP_XOR_ASSIGN = 30,
    OP_OR_ASSIGN = 31,
    OP_ASSIGN = 32,
    OP_ADD = 33,
    OP_SUBTRACT = 34,
    OP_MULTIPLY = 35,
    OP_DIVIDE = 36,
    OP_REMAINDER = 37,
    OP_NOT = 38,
    OP_LOGICAL_AND = 39,
    OP_LOGICAL_OR = 40,
    OP_BIT_NOT = 41,
    OP_BIT_AND = 42,
    OP_BIT_OR = 43,
    OP_BIT_XOR = 44,
    OP_MEMBER = 45,
    OP_CONDITIONAL = 46,
    DUMMY_OPERATOR = 47,
    UNARY_PLUS = 48,
    UNARY_MINUS = 49,
    OPERATOR_END = 50,
    SEPARATOR_BEGIN = 51,
    SEP_SEMICOLON = 52,
    SEP_COMMA = 53,
    SEP_COLON = 54,
    SEP_OPEN_PAREN = 55,
    SEP_CLOSE_PAREN = 56,
    SEP_OPEN_BRACKET = 57,
    SEP_CLOSE_BRACKET = 58,
    SEPARATOR_END = 59,
    INVALID = 60,
};

constexpr int TokenKindCount = 61;

// The ranges the tokenizer searches, first and last kind included.
constexpr int FirstKeywordKind = KEYWORD_NUMBER;
constexpr int LastKeywordKind = KEYWORD_RETURN;
constexpr int FirstOperatorKind = OP_EQUAL;
constexpr int LastOperatorKind = OP_CONDITIONAL;
constexpr int FirstSeparatorKind = SEP_SEMICOLON;
constexpr int LastSeparatorKind = SEP_CLOSE_BRACKET;

// The name of a kind, which for keywords, operators and separators is also
// their spelling in script text; "" for a number outside 0..60.
const std::wstring& TokenKindName(int kind);

bool IsKeywordKind(int kind);

}  // namespace Vorn::Interpreter
