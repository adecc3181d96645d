#include "Source/Interpreter/Value.h"

#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

Value EmptyValue;

int Value::ToInt() const { return 0; }
double Value::ToNumber() const { return 0.0; }
std::wstring Value::ToString() const { return std::wstring(); }
bool Value::ToBool() const { return false; }

Value* Value::BinaryOperation(ScriptEngine&, const Token&, Value&) { throw ScriptException(InvalidOperationMessage); }

Value* Value::UnaryOperation(ScriptEngine&, const Token&) { throw ScriptException(InvalidOperationMessage); }

void Value::Assign(ScriptEngine&, Value&) { throw ScriptException(L"型が無い値に代入処理が行われました。"); }

// ToString is virtual, so the message quotes the derived value's own text.
void Value::RaiseNotAssignable() const { throw ScriptException(L"'" + ToString() + L"'には代入できません。"); }

}  // namespace Vorn::Interpreter
