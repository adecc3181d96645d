/*
 * Gives a reference to a script record its behaviour as a script value. Conversions read the
 * record's index, name and kind, and a null record converts to 0, empty text or false. Assignment
 * and multiplication are the only operators accepted; the others raise a script error.
 */
#include "Source/Interpreter/FuncObjectValue.h"

#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/ValueMessages.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::Interpreter {

int FuncObjectValue::ToInt() const { return record_ != nullptr ? record_->Index() : 0; }
double FuncObjectValue::ToNumber() const { return record_ != nullptr ? record_->Index() : 0.0; }
std::wstring FuncObjectValue::ToString() const { return record_ != nullptr ? record_->Name() : std::wstring(); }
bool FuncObjectValue::ToBool() const { return record_ != nullptr && record_->Kind() < 13; }

Value* FuncObjectValue::BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) {
    switch (op.kind) {
    case OP_ASSIGN: {
        CheckWritable();
        if (right.TypeId() != FuncObjectType) throw ScriptException(InvalidValueMessage);
        const auto& source = static_cast<const FuncObjectValue&>(right);
        // Only the pointer is copied, so afterwards both values refer to the same record.
        record_ = source.record_;
        weight_ = source.weight_;
        return this;
    }
    case OP_MULTIPLY: {
        double factor = right.ToNumber();
        // A variable keeps its own weight: the product goes to a pooled copy.
        if (!IsReadOnly()) {
            FuncObjectValue* copy = engine.MakeFuncObjectValue(record_);
            copy->weight_ = factor * weight_;
            return copy;
        }
        // A read-only value is scaled in place: a weight of 1.0 multiplied by 3 and then by 2 ends
        // as 6.0 in the same object.
        weight_ = factor * weight_;
        return this;
    }
    default: throw ScriptException(InvalidValueMessage);
    }
}

Value* FuncObjectValue::UnaryOperation(ScriptEngine&, const Token&) { throw ScriptException(InvalidOperationMessage); }

void FuncObjectValue::Assign(ScriptEngine&, Value&) { RaiseNotAssignable(); }

}  // namespace Vorn::Interpreter
