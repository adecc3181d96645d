/*
 * Defines the shared message texts once, so that a fault reads the same wherever it is thrown.
 */
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

const std::wstring InvalidOperationMessage = L"不正な演算が行われました。";
const std::wstring InvalidValueMessage = L"不正な値が設定されています。";
const std::wstring DivisionByZeroMessage = L"0除算がされています。";
const std::wstring CapacityExceededMessage = L"許容量を超えた式があります。";

}  // namespace Vorn::Interpreter
