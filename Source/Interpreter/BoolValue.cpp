#include "Source/Interpreter/BoolValue.h"

#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

int BoolValue::ToInt() const { return value_ ? 1 : 0; }
double BoolValue::ToNumber() const { return value_ ? 1.0 : 0.0; }
std::wstring BoolValue::ToString() const { return value_ ? L"true" : L"false"; }
bool BoolValue::ToBool() const { return value_; }

Value* BoolValue::BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) {
    switch (op.kind) {
    case OP_EQUAL: return engine.MakeBoolValue(value_ == right.ToBool());
    case OP_NOT_EQUAL: return engine.MakeBoolValue(value_ != right.ToBool());
    // The right operand is already evaluated when it gets here, so && can skip only its
    // conversion, not its side effects.
    case OP_LOGICAL_AND: return engine.MakeBoolValue(value_ && right.ToBool());
    case OP_LOGICAL_OR: return engine.MakeBoolValue(value_ || right.ToBool());
    case OP_BIT_AND: return engine.MakeBoolValue(value_ & right.ToBool());
    case OP_BIT_OR: return engine.MakeBoolValue(value_ | right.ToBool());
    case OP_BIT_XOR: return engine.MakeBoolValue(value_ ^ right.ToBool());
    case OP_ASSIGN:
        // Checked before the change, so a refused write leaves the old value.
        CheckWritable();
        value_ = right.ToBool();
        // Returning this lets the assignment serve as a value in a larger expression.
        return this;
    default: throw ScriptException(InvalidValueMessage);
    }
}

Value* BoolValue::UnaryOperation(ScriptEngine& engine, const Token& op) {
    if (op.kind == OP_NOT) return engine.MakeBoolValue(!value_);
    throw ScriptException(InvalidValueMessage);
}

void BoolValue::Assign(ScriptEngine&, Value& right) {
    CheckWritable();
    value_ = right.ToBool();
}

}  // namespace Vorn::Interpreter
