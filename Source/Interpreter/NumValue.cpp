#include "Source/Interpreter/NumValue.h"

#include <climits>

#include "Framework/Text/Text.h"
#include "Source/Common/ApproxEqual.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

int NumValue::Truncate(double value) {
    // The comparisons are false for NaN, which falls through as well.
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
    return INT_MIN;
}

int NumValue::Remainder(int dividend, int divisor) {
    if (divisor == -1) return 0;
    return dividend % divisor;
}

int NumValue::TypeId() const { return NumberType; }
int NumValue::ToInt() const { return Truncate(value_); }
double NumValue::ToNumber() const { return value_; }
std::wstring NumValue::ToString() const { return Marl::Text::IntToString(ToInt()); }
bool NumValue::ToBool() const { return value_ != 0.0; }  // NaN is true

namespace {
double NonZeroNumber(const Value& right) {
    double divisor = right.ToNumber();
    if (divisor == 0.0) throw ScriptException(DivisionByZeroMessage);
    return divisor;
}

int NonZeroInt(const Value& right) {
    int divisor = right.ToInt();
    if (divisor == 0) throw ScriptException(DivisionByZeroMessage);
    return divisor;
}
}  // namespace

Value* NumValue::BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) {
    switch (op.kind) {
    case OP_EQUAL: return engine.MakeBoolValue(Common::ApproxEqual(value_, right.ToNumber()));
    case OP_NOT_EQUAL: return engine.MakeBoolValue(!Common::ApproxEqual(value_, right.ToNumber()));
    case OP_GREATER_EQUAL: return engine.MakeBoolValue(value_ >= right.ToNumber());
    case OP_GREATER: return engine.MakeBoolValue(value_ > right.ToNumber());
    case OP_LESS_EQUAL: return engine.MakeBoolValue(value_ <= right.ToNumber());
    case OP_LESS: return engine.MakeBoolValue(value_ < right.ToNumber());
    case OP_ADD: return engine.MakeNumValue(value_ + right.ToNumber());
    case OP_SUBTRACT: return engine.MakeNumValue(value_ - right.ToNumber());
    case OP_MULTIPLY: return engine.MakeNumValue(value_ * right.ToNumber());
    case OP_DIVIDE: return engine.MakeNumValue(value_ / NonZeroNumber(right));
    case OP_REMAINDER: {
        int divisor = NonZeroInt(right);
        return engine.MakeNumValue(Remainder(ToInt(), divisor));
    }
    case OP_BIT_AND: return engine.MakeNumValue(ToInt() & right.ToInt());
    case OP_BIT_OR: return engine.MakeNumValue(ToInt() | right.ToInt());
    case OP_BIT_XOR: return engine.MakeNumValue(ToInt() ^ right.ToInt());
    case OP_LOGICAL_AND: return engine.MakeBoolValue(ToBool() && right.ToBool());
    case OP_LOGICAL_OR: return engine.MakeBoolValue(ToBool() || right.ToBool());
    case OP_ASSIGN: CheckWritable(); value_ = right.ToNumber(); return this;
    case OP_ADD_ASSIGN: CheckWritable(); value_ += right.ToNumber(); return this;
    case OP_SUBTRACT_ASSIGN: CheckWritable(); value_ -= right.ToNumber(); return this;
    case OP_MULTIPLY_ASSIGN: CheckWritable(); value_ *= right.ToNumber(); return this;
    case OP_DIVIDE_ASSIGN: {
        CheckWritable();
        value_ /= NonZeroNumber(right);
        return this;
    }
    case OP_REMAINDER_ASSIGN: {
        CheckWritable();
        int divisor = NonZeroInt(right);
        value_ = Remainder(ToInt(), divisor);
        return this;
    }
    case OP_AND_ASSIGN: CheckWritable(); value_ = ToInt() & right.ToInt(); return this;
    case OP_XOR_ASSIGN: CheckWritable(); value_ = ToInt() ^ right.ToInt(); return this;
    case OP_OR_ASSIGN: CheckWritable(); value_ = ToInt() | right.ToInt(); return this;
    default: throw ScriptException(InvalidValueMessage);
    }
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
