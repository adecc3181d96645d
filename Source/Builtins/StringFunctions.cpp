#include "Source/Builtins/StringFunctions.h"

#include <cstddef>
#include <string>
#include <vector>

#include "Framework/Numeric/RandomReal.h"
#include "Framework/Text/Text.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

// The numerals FindKansuji collects; the ideographic zero is not one of them.
const std::wstring KanjiNumerals = L"一二三四五六七八九十百千万億兆京零";

// A script's start position as an index into a text of the given length.
// Starts of -1 or less, NaN and too large starts answer false: they lie beyond the
// text, and converting them to an index would be undefined.
bool StartWithin(double start, std::size_t length, std::size_t& index) {
    if (!(start > -1.0) || start >= static_cast<double>(length) + 1.0) return false;
    index = static_cast<std::size_t>(start);
    return index <= length;
}

Value* IndexOfStr(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"IndexOfStr");
    if (args.None()) return engine.MakeNumValue(-1);
    const std::wstring text = args.Text();
    const std::wstring search = args.Text();
    const double start = args.More() ? args.Number() : 0.0;
    std::size_t from = 0;
    if (!StartWithin(start, text.size(), from)) return engine.MakeNumValue(-1);
    const std::size_t found = text.find(search, from);
    return engine.MakeNumValue(found == std::wstring::npos ? -1.0 : static_cast<double>(found));
}

Value* FindKansuji(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"FindKansuji");
    if (args.None()) return engine.MakeStrValue(L"");
    const std::wstring text = args.Text();
    const double start = args.More() ? args.Number() : 0.0;
    std::size_t from = 0;
    if (!StartWithin(start, text.size(), from) || from >= text.size()) return engine.MakeStrValue(L"");
    const std::size_t begin = text.find_first_of(KanjiNumerals, from);
    if (begin == std::wstring::npos) return engine.MakeStrValue(L"");
    const std::size_t end = text.find_first_not_of(KanjiNumerals, begin);
    return engine.MakeStrValue(text.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin));
}

Value* KansujiToNum(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"KansujiToNum");
    if (args.None()) return engine.MakeNumValue(-1);
    const std::wstring text = args.Text();
    if (text.empty()) return engine.MakeNumValue(-1);
    return engine.MakeNumValue(static_cast<double>(Marl::Text::ParseKanjiNumber(text)));
}

Value* SubStr(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"SubStr");
    if (args.None()) return engine.MakeStrValue(L"");
    const std::wstring text = args.Text();
    const double start = args.Number();
    if (!args.More()) return engine.MakeStrValue(L"");
    const double length = args.Number();
    std::size_t from = 0;
    // "Not above 0" also turns away a length that is not a number.
    if (!(length > 0.0) || !StartWithin(start, text.size(), from) || from >= text.size())
        return engine.MakeStrValue(L"");
    const std::size_t rest = text.size() - from;
    const std::size_t count = length >= static_cast<double>(rest) ? rest : static_cast<std::size_t>(length);
    return engine.MakeStrValue(text.substr(from, count));
}

Value* StrLength(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"StrLength");
    if (args.None()) return engine.MakeNumValue(-1);
    return engine.MakeNumValue(static_cast<double>(args.Text().size()));
}

// An empty search leaves the text as it is: no occurrence can be replaced.
Value* ReplaceStr(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"ReplaceStr");
    if (args.None()) return engine.MakeStrValue(L"");
    const std::wstring text = args.Text();
    const std::wstring search = args.Text();
    const std::wstring replacement = args.Text();
    return engine.MakeStrValue(Marl::Text::ReplaceAll(text, search, replacement));
}

// An empty list has no piece to choose and gives the empty text.
Value* SelectRandomStr(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"SelectRandomStr");
    if (args.None()) return engine.MakeStrValue(L"");
    const std::vector<std::wstring> pieces = Marl::Text::Split(args.Text(), L",");
    if (pieces.empty()) return engine.MakeStrValue(L"");
    std::size_t index = static_cast<std::size_t>(Marl::Numeric::RandomReal() * static_cast<double>(pieces.size()));
    if (index >= pieces.size()) index = pieces.size() - 1;
    return engine.MakeStrValue(Marl::Text::TrimBlanks(pieces[index]));
}

}  // namespace

void RegisterStringFunctions() {
    Interpreter::RegisterBuiltin(L"IndexOfStr", IndexOfStr);
    Interpreter::RegisterBuiltin(L"FindKansuji", FindKansuji);
    Interpreter::RegisterBuiltin(L"KansujiToNum", KansujiToNum);
    Interpreter::RegisterBuiltin(L"SubStr", SubStr);
    Interpreter::RegisterBuiltin(L"StrLength", StrLength);
    Interpreter::RegisterBuiltin(L"ReplaceStr", ReplaceStr);
    Interpreter::RegisterBuiltin(L"SelectRandomStr", SelectRandomStr);
}

}  // namespace Vorn::Builtins
