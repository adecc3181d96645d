#include "Source/Interpreter/StrValue.h"

#include <limits>

#include "Framework/Text/Text.h"
#include "Source/Interpreter/NumValue.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

int StrValue::ToInt() const { return Marl::Text::ParseInt(text_); }
double StrValue::ToNumber() const {
    return Marl::Text::ParseDouble(text_, std::numeric_limits<double>::infinity());
}
std::wstring StrValue::ToString() const { return text_; }
bool StrValue::ToBool() const { return !text_.empty(); }

namespace {
// The right operand's text without a string of its own for a text or a
// number.
void AppendText(std::wstring& target, const Value& right) {
    if (right.TypeId() == StringType)
        target += static_cast<const StrValue&>(right).Text();
    else if (right.TypeId() == NumberType)
        static_cast<const NumValue&>(right).AppendText(target);
    else
        target += right.ToString();
}

// Assigns without a temporary, so that the target's storage is reused.
void AssignText(std::wstring& target, const Value& right) {
    if (right.TypeId() == StringType)
        target = static_cast<const StrValue&>(right).Text();
    else
        target = right.ToString();
}

bool SameText(const std::wstring& text, const Value& right) {
    if (right.TypeId() == StringType) return text == static_cast<const StrValue&>(right).Text();
    return text == right.ToString();
}
}  // namespace

Value* StrValue::BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) {
    switch (op.kind) {
    case OP_EQUAL: return engine.MakeBoolValue(SameText(text_, right));
    case OP_NOT_EQUAL: return engine.MakeBoolValue(!SameText(text_, right));
    case OP_ADD: return Join(engine, right);
    case OP_ADD_ASSIGN:
        CheckWritable();
        AppendText(text_, right);
        return this;
    case OP_ASSIGN:
        CheckWritable();
        if (&right != this) AssignText(text_, right);
        return this;
    case OP_LOGICAL_AND: return engine.MakeBoolValue(ToBool() && right.ToBool());
    case OP_LOGICAL_OR: return engine.MakeBoolValue(ToBool() || right.ToBool());
    default: throw ScriptException(InvalidValueMessage);
    }
}

void RemakePooled(StrValue& value, const std::wstring& text) {
    value.text_ = text;
    value.SetReadOnly(true);
}

void RemakePooled(StrValue& value, std::wstring&& text) {
    value.text_ = std::move(text);
    value.SetReadOnly(true);
}

void GiveBackPooled(StrValue& value) {
    // Up to this many characters are kept for the next statement; a longer
    // text would otherwise stay in a slot that later statements may never
    // reach again.
    constexpr std::size_t KeptStorage = 4096;
    if (value.text_.capacity() > KeptStorage) std::wstring().swap(value.text_);
}

StrValue* StrValue::Join(ScriptEngine& engine, const Value& right) {
    // Built in its pooled value, whose storage is kept between statements.
    StrValue* joined = engine.MakeStrValue(text_);
    AppendText(joined->text_, right);
    return joined;
}

void StrValue::AppendPooled(const Value& right) { AppendText(text_, right); }

Value* StrValue::UnaryOperation(ScriptEngine& engine, const Token& op) {
    if (op.kind == OP_NOT) return engine.MakeBoolValue(!ToBool());
    throw ScriptException(InvalidValueMessage);
}

void StrValue::Assign(ScriptEngine&, Value& right) {
    CheckWritable();
    if (&right != this) AssignText(text_, right);
}

}  // namespace Vorn::Interpreter
