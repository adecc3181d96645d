#include "Source/Script/ScriptLexer.h"

#include "Framework/Text/Text.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Script {

using namespace Vorn::Interpreter;

namespace {

const wchar_t* const UnterminatedStringSuffix = L"で閉じられていない文字列があります。";

// Plain A to Z only, whatever the locale, so names cannot hold accented or Japanese letters.
bool IsLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool IsNameChar(wchar_t c) {
    return IsLetter(c) || IsDigit(c) || c == L'_';
}

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// Numbers are written with "." whatever the user's locale.
constexpr wchar_t DecimalPoint = L'.';

bool IsOperand(int kind) {
    return kind == IDENTIFIER || kind == NUMBER || kind == STRING || kind == VARIABLE;
}

bool IsSign(int kind) {
    return kind == OP_ADD || kind == OP_SUBTRACT || kind == UNARY_PLUS || kind == UNARY_MINUS;
}

// What an earlier sign and a following one merge into; both keep the
// earlier sign's role, binary or unary.
int MergeSigns(int earlier, wchar_t sign) {
    bool negative = (earlier == OP_SUBTRACT || earlier == UNARY_MINUS) != (sign == L'-');
    bool unary = earlier == UNARY_PLUS || earlier == UNARY_MINUS;
    if (unary) return negative ? UNARY_MINUS : UNARY_PLUS;
    return negative ? OP_SUBTRACT : OP_ADD;
}

}  // namespace

TokenList ScriptLexer::Tokenize(const std::wstring& text) {
    ScriptLexer lexer;
    lexer.Run(text);
    // The explicit move is needed because a member is not moved implicitly on return.
    return std::move(lexer.tokens_);
}

void ScriptLexer::Run(const std::wstring& text) {
    // After this cut the text holds no NUL, so a NUL from At can only mean the end.
    text_ = text.substr(0, text.find(L'\0'));
    position_ = 0;
    while (position_ < text_.size()) {
        // Keywords must be tried before identifiers, which would otherwise take them as names.
        if (TakeKeyword() || TakeIdentifier() || TakeVariable() || TakeNumber() || TakeOperator() ||
            TakeSeparator() || TakeString())
            continue;
        size_t start = position_;
        while (position_ < text_.size() && IsBlank(text_[position_])) ++position_;
        // No taker matched and no blank was skipped, so the character is unknown; without the
        // throw the loop would stay here forever.
        if (position_ == start) throw ScriptException(InvalidValueMessage);
    }
}

// Lets the takers look ahead without bounds checks: the NUL past the end is no digit, name
// character or quote, so their loops stop there.
wchar_t ScriptLexer::At(size_t index) const {
    return index < text_.size() ? text_[index] : L'\0';
}

bool ScriptLexer::StartsWith(const std::wstring& spelling) const {
    return text_.compare(position_, spelling.size(), spelling) == 0;
}

// When one spelling begins another, the lower kind number wins, so the order of the kinds decides
// which is found.
int ScriptLexer::SpelledKindHere(int first, int last) const {
    for (int kind = first; kind <= last; ++kind) {
        if (StartsWith(TokenKindName(kind))) return kind;
    }
    return -1;
}

void ScriptLexer::TakeSpelling(int kind) {
    const std::wstring& spelling = TokenKindName(kind);
    tokens_.emplace_back(kind, spelling);
    position_ += spelling.size();
}

bool ScriptLexer::TakeKeyword() {
    for (int kind = FirstKeywordKind; kind <= LastKeywordKind; ++kind) {
        const std::wstring& name = TokenKindName(kind);
        // A keyword followed by a name character is merely the start of a longer name. The search
        // goes on, since a later keyword may still fit.
        if (!StartsWith(name) || IsNameChar(At(position_ + name.size()))) continue;
        TakeSpelling(kind);
        return true;
    }
    return false;
}

bool ScriptLexer::TakeIdentifier() {
    wchar_t first = At(position_);
    if (!IsLetter(first) && first != L'_') return false;
    size_t end = position_ + 1;
    while (IsNameChar(At(end))) ++end;
    tokens_.emplace_back(IDENTIFIER, text_.substr(position_, end - position_));
    position_ = end;
    return true;
}

bool ScriptLexer::TakeVariable() {
    if (At(position_) != L'$') return false;
    size_t end = position_ + 1;
    while (IsNameChar(At(end))) ++end;
    // The "$" stays part of the token's text.
    tokens_.emplace_back(VARIABLE, text_.substr(position_, end - position_));
    position_ = end;
    return true;
}

bool ScriptLexer::TakeNumber() {
    if (!tokens_.empty() && IsOperand(tokens_.back().kind)) return false;
    wchar_t first = At(position_);
    if (!IsDigit(first) && !(first == DecimalPoint && IsDigit(At(position_ + 1)))) return false;
    size_t end = position_;
    bool seenPoint = false;
    for (;; ++end) {
        wchar_t c = At(end);
        if (IsDigit(c)) continue;
        if (c == DecimalPoint && !seenPoint) {
            seenPoint = true;
            continue;
        }
        break;
    }
    if (At(end) == L'E' || At(end) == L'e') {
        ++end;
        if (At(end) == L'+' || At(end) == L'-') ++end;
        while (IsDigit(At(end))) ++end;
    }
    std::wstring literal = text_.substr(position_, end - position_);
    tokens_.emplace_back(NUMBER, literal, Marl::Text::ParseDouble(literal, 0.0));
    position_ = end;
    return true;
}

bool ScriptLexer::TakeOperator() {
    const int kind = SpelledKindHere(FirstOperatorKind, LastOperatorKind);
    if (kind < 0) return false;
    if (kind == OP_ADD || kind == OP_SUBTRACT) {
        AddSign(TokenKindName(kind)[0]);
    } else {
        TakeSpelling(kind);
    }
    return true;
}

// Decides a sign's role from the token before it. In "a - - b" the first "-" follows an operand
// and becomes OP_SUBTRACT; the second merges with it, and the list ends as a, OP_ADD, b. After an
// opening parenthesis or another operator the sign is unary.
void ScriptLexer::AddSign(wchar_t sign) {
    ++position_;
    int kind;
    if (tokens_.empty()) {
        kind = sign == L'+' ? UNARY_PLUS : UNARY_MINUS;
    } else {
        int previous = tokens_.back().kind;
        if (IsSign(previous)) {
            int merged = MergeSigns(previous, sign);
            // The sign already in the list says the same, so the new one only has to be stepped
            // over.
            if (merged == previous) return;
            tokens_.pop_back();
            kind = merged;
        } else if (IsOperand(previous) || previous == SEP_CLOSE_PAREN || previous == SEP_CLOSE_BRACKET ||
                   IsKeywordKind(previous)) {
            kind = sign == L'+' ? OP_ADD : OP_SUBTRACT;
        } else {
            kind = sign == L'+' ? UNARY_PLUS : UNARY_MINUS;
        }
    }
    tokens_.emplace_back(kind, TokenKindName(kind));
}

bool ScriptLexer::TakeSeparator() {
    const int kind = SpelledKindHere(FirstSeparatorKind, LastSeparatorKind);
    if (kind < 0) return false;
    TakeSpelling(kind);
    return true;
}

bool ScriptLexer::TakeString() {
    if (At(position_) != L'"') return false;
    size_t end = position_ + 1;
    for (;;) {
        if (end >= text_.size()) throw ScriptException(Marl::Text::DoubleQuote + UnterminatedStringSuffix);
        wchar_t c = text_[end];
        if (c == L'"') break;
        // A backslash and quote are passed together so that the quote does not end the literal.
        // NormaliseScriptLines uses the same rule, so both agree on where a literal ends.
        end += (c == L'\\' && At(end + 1) == L'"') ? 2 : 1;
    }
    std::wstring content = text_.substr(position_ + 1, end - position_ - 1);
    // Escapes are resolved only after the end is found; an unescaped quote could no longer be told
    // from the closing one.
    tokens_.emplace_back(STRING, Marl::Text::Unescape(content));
    position_ = end + 1;
    return true;
}

}  // namespace Vorn::Script
