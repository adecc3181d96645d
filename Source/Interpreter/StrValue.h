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

private:
    friend void RemakePooled(StrValue& value, const std::wstring& text);
    friend void RemakePooled(StrValue& value, std::wstring&& text);

    std::wstring text_;
};

// A pooled text made anew keeps its storage, so that statements building
// texts of the same lengths frame after frame allocate nothing.
void RemakePooled(StrValue& value, const std::wstring& text);
void RemakePooled(StrValue& value, std::wstring&& text);

}  // namespace Vorn::Interpreter
