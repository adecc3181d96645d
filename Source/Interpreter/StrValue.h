#pragma once
#include <string>
#include <utility>

#include "Source/Interpreter/Value.h"

namespace Vorn::Interpreter {

class StrValue : public Value {
public:
    explicit StrValue(std::wstring text, bool readOnly = true) : Value(StringType, readOnly), text_(std::move(text)) {}

    int ToInt() const override;
    double ToNumber() const override;
    std::wstring ToString() const override;
    bool ToBool() const override;
    Value* BinaryOperation(ScriptEngine& engine, const Token& op, Value& right) override;
    Value* UnaryOperation(ScriptEngine& engine, const Token& op) override;
    void Assign(ScriptEngine& engine, Value& right) override;

    const std::wstring& Text() const { return text_; }

    // The "+" operator: a new pooled text, this one followed by the right
    // operand's.
    StrValue* Join(ScriptEngine& engine, const Value& right);
    // Appends the right operand's text to this pooled value: the evaluator
    // builds a sum in its left operand when nothing else can see that
    // operand, and only counts the new value.
    void AppendPooled(const Value& right);

private:
    friend void RemakePooled(StrValue& value, const std::wstring& text);
    friend void RemakePooled(StrValue& value, std::wstring&& text);
    friend void GiveBackPooled(StrValue& value);

    std::wstring text_;
};

// A pooled text made anew keeps its storage, so that statements building
// texts of the same lengths frame after frame allocate nothing.
void RemakePooled(StrValue& value, const std::wstring& text);
void RemakePooled(StrValue& value, std::wstring&& text);
// When its statement is over, a pooled text keeps its storage only if it
// is short.
void GiveBackPooled(StrValue& value);

}  // namespace Vorn::Interpreter
