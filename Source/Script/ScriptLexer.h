#pragma once
#include <string>

#include "Source/Interpreter/TokenList.h"

namespace Vorn::Script {

// Cuts one line of script text into tokens: keywords, names, variables,
// numbers, operators, separators and string literals. Knows no grammar,
// only whether a "+" or "-" is a sign, and merges runs of signs.
class ScriptLexer {
public:
    // The tokens of text up to its end or its first NUL. Throws
    // Vorn::Interpreter::ScriptException on a character nothing takes or
    // an unterminated string literal.
    static Interpreter::TokenList Tokenize(const std::wstring& text);

    // Appends the tokens of text to the list being filled.
    void Run(const std::wstring& text);

private:
    bool TakeKeyword();
    bool TakeIdentifier();
    bool TakeVariable();
    bool TakeNumber();
    bool TakeOperator();
    bool TakeSeparator();
    bool TakeString();
    void AddSign(wchar_t sign);
    // The first kind from first to last whose spelling starts here; -1 if none.
    int SpelledKindHere(int first, int last) const;
    // Appends a token of that kind, spelled as the kind, and steps past it.
    void TakeSpelling(int kind);
    bool StartsWith(const std::wstring& spelling) const;
    wchar_t At(size_t index) const;

    Interpreter::TokenList tokens_;
    std::wstring text_;
    size_t position_ = 0;
};

}  // namespace Vorn::Script
