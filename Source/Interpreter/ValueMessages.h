#pragma once
#include <string>

// Messages shared by the values, the evaluator and the built-in functions.
namespace Vorn::Interpreter {

extern const std::wstring InvalidOperationMessage;  // "不正な演算が行われました。"
extern const std::wstring InvalidValueMessage;      // "不正な値が設定されています。"
extern const std::wstring DivisionByZeroMessage;    // "0除算がされています。"
extern const std::wstring CapacityExceededMessage;  // "許容量を超えた式があります。"
extern const std::wstring OpenParenthesisMessage;   // " ')' が閉じられていません。"
extern const std::wstring OpenBracketMessage;       // " ']' が閉じられていません。"

// "不正な値 '<name>' が設定されています。": a parameter or member that cannot be read.
[[noreturn]] void RaiseBadName(const std::wstring& name);
// "変数'<name>'が見つかりません。"
[[noreturn]] void RaiseMissingVariable(const std::wstring& name);
// "存在しない命令<name>が呼び出されています。"
[[noreturn]] void RaiseUnknownBuiltin(const std::wstring& name);

}  // namespace Vorn::Interpreter
