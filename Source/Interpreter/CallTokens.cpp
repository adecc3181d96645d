#include "Source/Interpreter/CallTokens.h"

namespace Vorn::Interpreter {

namespace {
TokenList Opened(const std::wstring& name) {
    TokenList tokens;
    tokens.emplace_back(IDENTIFIER, name);
    tokens.emplace_back(SEP_OPEN_PAREN, L"(");
    return tokens;
}

void Close(TokenList& tokens) { tokens.emplace_back(SEP_CLOSE_PAREN, L")"); }
}  // namespace

TokenList MakeCallTokens(const std::wstring& name) {
    TokenList tokens = Opened(name);
    Close(tokens);
    return tokens;
}

TokenList MakeCallTokens(const std::wstring& name, const Token& argument) {
    TokenList tokens = Opened(name);
    tokens.push_back(argument);
    Close(tokens);
    return tokens;
}

TokenList MakeCallTokens(const std::wstring& name, const Token& first, const Token& second) {
    TokenList tokens = Opened(name);
    tokens.push_back(first);
    tokens.emplace_back(SEP_COMMA, L",");
    tokens.push_back(second);
    Close(tokens);
    return tokens;
}

}  // namespace Vorn::Interpreter
