#pragma once
#include <string>

// Messages shared by the values, the evaluator and the built-in functions.
namespace Vorn::Interpreter {

extern const std::wstring InvalidOperationMessage;  // "不正な演算が行われました。"
extern const std::wstring InvalidValueMessage;      // "不正な値が設定されています。"
extern const std::wstring DivisionByZeroMessage;    // "0除算がされています。"
extern const std::wstring CapacityExceededMessage;  // "許容量を超えた式があります。"

}  // namespace Vorn::Interpreter
