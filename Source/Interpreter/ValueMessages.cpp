#include "Source/Interpreter/ValueMessages.h"

#include "Source/Interpreter/ScriptException.h"

namespace Vorn::Interpreter {

const std::wstring InvalidOperationMessage = L"不正な演算が行われました。";
const std::wstring InvalidValueMessage = L"不正な値が設定されています。";
const std::wstring DivisionByZeroMessage = L"0除算がされています。";
const std::wstring CapacityExceededMessage = L"許容量を超えた式があります。";
const std::wstring OpenParenthesisMessage = L" ')' が閉じられていません。";
const std::wstring OpenBracketMessage = L" ']' が閉じられていません。";

void RaiseBadName(const std::wstring& name) { throw ScriptException(L"不正な値 '" + name + L"' が設定されています。"); }

void RaiseMissingVariable(const std::wstring& name) { throw ScriptException(L"変数'" + name + L"'が見つかりません。"); }

void RaiseUnknownBuiltin(const std::wstring& name) {
    throw ScriptException(L"存在しない命令" + name + L"が呼び出されています。");
}

}  // namespace Vorn::Interpreter
