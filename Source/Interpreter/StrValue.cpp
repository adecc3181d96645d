/*
 * Gives texts their conversions and operators in the script language. The left operand picks the
 * operation, and the right one is turned into text for comparing, joining and assigning, so "1" +
 * 2 joins instead of adding. Comparisons, joins and logic return new values from the engine's
 * pools, while assignments check that this value is writable, change it in place and return it.
 */
#include "Source/Interpreter/StrValue.h"

#include <limits>

#include "Framework/Text/Text.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/ValueMessages.h"

namespace Vorn::Interpreter {

int StrValue::TypeId() const { return StringType; }
int StrValue::ToInt() const { return Marl::Text::ParseInt(text_); }
double StrValue::ToNumber() const {
    return Marl::Text::ParseDouble(text_, std::numeric_limits<double>::infinity());
}
std::wstring StrValue::ToString() const { return text_; }
// Only the empty text is false; "0" and "false" are both true.
bool StrValue::ToBool() const { return !text_.empty(); }

namespace {
// The right operand's text without a copy when it is a text already.
void AppendText(std::wstring& target, const Value& right) {
    if (right.TypeId() == StringType)
        target += static_cast<const StrValue&>(right).Text();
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
    case OP_ADD: {
        // Joins on a copy, so the left operand keeps its text and may be read-only.
        std::wstring joined = text_;
        AppendText(joined, right);
        return engine.MakeStrValue(std::move(joined));
    }
    case OP_ADD_ASSIGN:
        CheckWritable();
        AppendText(text_, right);
        return this;
    case OP_ASSIGN:
        CheckWritable();
        // Assigning a value to itself leaves the text alone, but still throws if it is read-only.
        if (&right != this) AssignText(text_, right);
        return this;
    // The right operand is already evaluated here, so a false left side skips its conversion but
    // none of its side effects.
    case OP_LOGICAL_AND: return engine.MakeBoolValue(ToBool() && right.ToBool());
    case OP_LOGICAL_OR: return engine.MakeBoolValue(ToBool() || right.ToBool());
    // Ordering and arithmetic other than + end here, so "a" < "b" throws.
    default: throw ScriptException(InvalidValueMessage);
    }
}

Value* StrValue::UnaryOperation(ScriptEngine& engine, const Token& op) {
    if (op.kind == OP_NOT) return engine.MakeBoolValue(!ToBool());
    throw ScriptException(InvalidValueMessage);
}

void StrValue::Assign(ScriptEngine&, Value& right) {
    CheckWritable();
    if (&right != this) AssignText(text_, right);
}

}  // namespace Vorn::Interpreter
