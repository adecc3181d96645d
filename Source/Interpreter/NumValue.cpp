#include "Source/Interpreter/NumValue.h"

#include "Source/Interpreter/NumValueOperators.h"

#include "Framework/Text/Text.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

int NumValue::ToInt() const { return Truncate(value_); }
double NumValue::ToNumber() const { return value_; }
std::wstring NumValue::ToString() const { return Marl::Text::IntToString(ToInt()); }
void NumValue::AppendText(std::wstring& text) const { Marl::Text::AppendInt(text, Truncate(value_)); }
bool NumValue::ToBool() const { return value_ != 0.0; }  // NaN is true

Value* NumValue::BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) {
    const Outcome outcome = Operate(op.kind, ValueOperand{right});
    if (outcome.kind == Outcome::Number) return engine.MakeNumValue(outcome.number);
    if (outcome.kind == Outcome::Truth) return engine.MakeBoolValue(outcome.number != 0.0);
    return this;
}

Value* NumValue::UnaryOperation(ScriptEngine& engine, const Token& op) {
    switch (op.kind) {
    case OP_NOT: return engine.MakeBoolValue(!ToBool());
    case OP_BIT_NOT: return engine.MakeNumValue(~ToInt());
    case UNARY_PLUS: return engine.MakeNumValue(value_);
    case UNARY_MINUS: return engine.MakeNumValue(-value_);
    default: throw ScriptException(InvalidValueMessage);
    }
}

void NumValue::Assign(ScriptEngine&, Value& right) {
    CheckWritable();
    value_ = right.ToNumber();
}

}  // namespace Vorn::Interpreter
