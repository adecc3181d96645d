/*
 * Walks the lines character by character, gathering text in one buffer that is emitted at a line
 * end only when no continuation or parenthesis is open. A line left blank or holding just a
 * comment still gives an empty logical line.
 */
#include "Source/Script/ScriptNormaliser.h"

#include "Framework/Text/Text.h"

namespace Vorn::Script {

std::vector<std::wstring> NormaliseScriptLines(const std::vector<std::wstring>& lines) {
    std::vector<std::wstring> logical;
    std::wstring pending;
    int depth = 0;
    // Neither the string flag nor the depth resets at a line end: both
    // belong to the logical line, which may span physical lines.
    bool inString = false;
    for (const std::wstring& line : lines) {
        bool continued = false;
        for (size_t i = 0; i < line.size(); ++i) {
            wchar_t c = line[i];
            wchar_t next = i + 1 < line.size() ? line[i + 1] : L'\0';
            if (c == L'"') {
                inString = !inString;
                pending += c;
            } else if (inString) {
                pending += c;
                // Both characters are kept, because the lexer resolves escapes inside literals;
                // taking them together stops the quote from ending the string.
                if (c == L'\\' && next == L'"') {
                    pending += next;
                    ++i;
                }
            } else if (c == L' ' || c == L'\t') {
            } else if (c == L'#') {
                // Two of them start a comment, a single one is dropped: "a#b##c" becomes "ab".
                if (next == L'#') break;
            } else if (c == L'\\') {
                wchar_t escaped = i + 1 < line.size() ? Marl::Text::EscapeChar(next) : L'\0';
                if (escaped == L'\0') {
                    // Whatever follows the backslash on this physical line is dropped.
                    continued = true;
                    break;
                }
                pending += escaped;
                ++i;
            } else {
                if (c == L'(') ++depth;
                if (c == L')') --depth;
                pending += c;
            }
        }
        if (continued || depth != 0) continue;
        logical.push_back(pending);
        pending.clear();
    }
    return logical;
}

}  // namespace Vorn::Script
