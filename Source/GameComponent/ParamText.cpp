#include "Source/GameComponent/ParamText.h"

#include <charconv>
#include <cmath>

#include "Framework/Text/Text.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/ScriptLexer.h"

namespace Vorn::GameComponent {

using Interpreter::Token;
using Interpreter::TokenList;
using Interpreter::TokenMap;

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The index of the quote that closes the literal opened at start, or npos.
size_t ClosingQuote(const std::wstring& text, size_t start) {
    for (size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == L'\\') {
            // Steps over the escaped character, so that it cannot close the literal: in "a\"b" the
            // quote at index 3 is passed and the answer is 5.
            ++i;
        } else if (text[i] == L'"') {
            return i;
        }
    }
    return std::wstring::npos;
}

size_t SkipBlanks(const std::wstring& text, size_t i) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i;
}

bool OnlyBlanksFrom(const std::wstring& text, size_t i) { return SkipBlanks(text, i) == text.size(); }

// A quoted literal starting at i: its unescaped text, and i moved past it.
bool TakeQuoted(const std::wstring& text, size_t& i, std::wstring& out) {
    // On failure both i and out keep their values; i moves only once the closing quote is found.
    if (i >= text.size() || text[i] != L'"') return false;
    size_t end = ClosingQuote(text, i);
    if (end == std::wstring::npos) return false;
    out = Marl::Text::Unescape(text.substr(i + 1, end - i - 1));
    i = end + 1;
    return true;
}

bool IsValueToken(const Token& token) {
    return token.kind == Interpreter::NUMBER || token.kind == Interpreter::KEYWORD_TRUE ||
           token.kind == Interpreter::KEYWORD_FALSE;
}

// A number or truth written without quotes, through the script tokenizer.
bool ReadBareValue(const std::wstring& text, Token& value) {
    TokenList tokens;
    try {
        tokens = Script::ScriptLexer::Tokenize(text);
    } catch (const Interpreter::ScriptException&) {
        return false;
    }
    // Signs merge as the tokenizer merges them, so "--5" is "+5": a minus
    // negates the number, a plus leaves the number token as it is.
    if (tokens.size() == 2 && tokens[1].kind == Interpreter::NUMBER) {
        if (tokens[0].kind == Interpreter::UNARY_MINUS) {
            value = Interpreter::MakeNumberToken(-tokens[1].number);
            return true;
        }
        if (tokens[0].kind == Interpreter::UNARY_PLUS) {
            value = tokens[1];
            return true;
        }
    }
    if (tokens.size() != 1 || !IsValueToken(tokens[0])) return false;
    value = tokens[0];
    return true;
}

bool ReadPiece(const std::wstring& piece, std::wstring& name, Token& value) {
    size_t i = SkipBlanks(piece, 0);
    if (!TakeQuoted(piece, i, name)) return false;
    i = SkipBlanks(piece, i);
    if (i >= piece.size() || piece[i] != L':') return false;
    i = SkipBlanks(piece, i + 1);
    if (i < piece.size() && piece[i] == L'"') {
        std::wstring text;
        // Text after the closing quote spoils the whole piece: "a":"b" c is refused.
        if (!TakeQuoted(piece, i, text) || !OnlyBlanksFrom(piece, i)) return false;
        value = Interpreter::MakeStringToken(text);
        return true;
    }
    return ReadBareValue(piece.substr(i), value);
}

// True when the six-decimal text reads back as the number, to its six
// decimals.
bool ReadsBack(const std::wstring& text, double value) {
    if (text.empty()) return false;
    double read = Marl::Text::ParseDouble(text, 0.0);
    return std::abs(read - value) <= 1e-6 + std::abs(value) * 1e-15;
}

std::wstring ValueText(const Token& token) {
    switch (token.kind) {
    case Interpreter::STRING: return QuoteParamText(token.text);
    case Interpreter::NUMBER: return ParamNumberText(token.number);
    // Other kinds are written bare, as their own text. Of these, ReadBareValue takes back only
    // true and false.
    default: return token.text;
    }
}

}  // namespace

std::wstring QuoteParamText(const std::wstring& text) {
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        // The backslash needs escaping too: a text ending in one would otherwise hide its closing
        // quote from ClosingQuote.
        if (c == L'\\' || c == L'"') out += L'\\';
        out += c;
    }
    out += L'"';
    return out;
}

std::wstring ParamNumberText(double value) {
    // Infinities and numbers whose six decimals would not bring them back
    // (one too large for the formatter) take an exponent form, which the
    // reader takes as well.
    if (std::isinf(value)) return value > 0 ? L"1e+999" : L"-1e+999";
    std::wstring text = Marl::Text::DoubleToString(6, value);
    if (std::isnan(value) || ReadsBack(text, value)) return text;
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific);
    if (error != std::errc()) return text;
    return std::wstring(digits, end);
}

std::wstring FormatParamText(const TokenMap& store) {
    std::wstring text = L"{";
    bool first = true;
    for (const auto& [name, token] : store) {
        if (!first) text += L',';
        first = false;
        text += QuoteParamText(name) + L":" + ValueText(token);
    }
    return text + L"}";
}

std::vector<std::wstring> SplitParamPieces(const std::wstring& text) {
    std::vector<std::wstring> pieces;
    std::wstring piece;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c == L'"') {
            size_t end = ClosingQuote(text, i);
            // An unclosed quote takes the rest of the text into this piece, commas included.
            if (end == std::wstring::npos) end = text.size() - 1;
            piece += text.substr(i, end - i + 1);
            i = end;
        } else if (c == L',') {
            pieces.push_back(piece);
            piece.clear();
        } else if (c != L'{' && c != L'}') {
            piece += c;
        }
    }
    // The last piece has no comma after it. An empty text or {} therefore gives one empty piece,
    // which ReadPiece refuses.
    pieces.push_back(piece);
    return pieces;
}

void ParseParamText(const std::wstring& text, TokenMap& store) {
    for (const std::wstring& piece : SplitParamPieces(text)) {
        std::wstring name;
        Token value;
        // When a text holds the same name twice, the first entry stays.
        if (ReadPiece(piece, name, value)) store.emplace(name, value);
    }
}

}  // namespace Vorn::GameComponent
