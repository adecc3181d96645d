#pragma once
#include <string>
#include <vector>

#include "Source/Interpreter/TokenMap.h"

// The text of a ".param" file: {"name":value,...}. Names and texts carry
// the script language's own escapes so that commas, quotes and backslashes
// come back as they were stored.
namespace Vorn::GameComponent {

std::wstring FormatParamText(const Interpreter::TokenMap& store);
// Adds the entries of a ".param" text to the store. An entry never replaces
// one already there; a piece that cannot be read is skipped.
void ParseParamText(const std::wstring& text, Interpreter::TokenMap& store);

// A double quote, the text with backslash and double quote escaped, a
// double quote.
std::wstring QuoteParamText(const std::wstring& text);
// Six decimals with "." whatever the locale; a number that six decimals
// would not bring back, in an exponent form such as 1e+300.
std::wstring ParamNumberText(double value);
// The pieces between commas that stand outside quoted text; braces outside
// quoted text are dropped.
std::vector<std::wstring> SplitParamPieces(const std::wstring& text);

}  // namespace Vorn::GameComponent
