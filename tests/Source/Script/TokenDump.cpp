/*
 * Writes a token list as one line of text, so that a test can compare a whole list with a single
 * string.
 */
#include "Source/Script/TokenDump.h"

#include "Framework/Text/Text.h"

namespace TestSupport {

using namespace Vorn::Interpreter;

std::wstring DumpTokens(const TokenList& tokens) {
    std::wstring out;
    for (const Token& t : tokens) {
        if (!out.empty()) out += L' ';
        switch (t.kind) {
        case IDENTIFIER:
        case NUMBER:
        case STRING:
        case VARIABLE:
            out += TokenKindName(t.kind) + L"(" + t.text + L")";
            break;
        // Here the number is the record index: text f with number 3 gives FUNC_BLOCK(f#3).
        case FUNC_BLOCK:
            out += L"FUNC_BLOCK(" + t.text + L"#" + Marl::Text::IntToString(static_cast<int>(t.number)) + L")";
            break;
        default:
            out += TokenKindName(t.kind);
        }
    }
    return out;
}

}  // namespace TestSupport
