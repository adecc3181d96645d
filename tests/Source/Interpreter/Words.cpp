/*
 * Builds interpreter tokens from a spaced-out statement by testing each word's shape in turn:
 * quotes, dollar sign, number start, then the known spellings, with IDENTIFIER as the fallback.
 */
#include "Words.h"

#include <cwchar>
#include <sstream>

#include "Source/Interpreter/TokenKind.h"

using namespace Vorn::Interpreter;

namespace InterpreterTest {

namespace {
Token WordToken(const std::wstring& word) {
    if (word.size() >= 2 && word.front() == L'"' && word.back() == L'"')
        return Token(STRING, word.substr(1, word.size() - 2), 0.0);
    if (word.front() == L'$') return Token(VARIABLE, word, 0.0);
    // A lone "." fails the length test and falls through to the spelling loop, while ".5" becomes
    // a NUMBER.
    if (iswdigit(word.front()) || (word.size() > 1 && word.front() == L'.')) return Token(NUMBER, word, std::wcstod(word.c_str(), nullptr));
    for (int kind = FirstKeywordKind; kind <= SEP_CLOSE_BRACKET; ++kind)
        if (TokenKindName(kind) == word) return Token(kind, word, 0.0);
    return Token(IDENTIFIER, word, 0.0);
}
}  // namespace

TokenList Words(const std::wstring& text) {
    TokenList tokens;
    std::wistringstream in(text);
    std::wstring word;
    while (in >> word) tokens.push_back(WordToken(word));
    return tokens;
}

}  // namespace InterpreterTest
