#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::Interpreter {

class Value;

// One expression of a token list worked out once: the operands it reads and
// the operators it applies, in the order the evaluator reads and applies
// them from the tokens, so that evaluating it again needs neither the
// operator stack nor the priority table. Where a built-in call or a member
// access ends is only expected; when it ends elsewhere the evaluation goes
// on token by token with the operators that were waiting.
class ExpressionCode {
public:
    enum class Action : std::uint8_t {
        Number,       // a new number: number
        String,       // a new text: the token's text
        True,
        False,
        Record,       // a record reference: the token's record
        Variable,     // the variable the token names
        Parameter,    // the parameter the token names, or nothing
        Member,       // a scope member from the name at token; next: the token after it
        Call,         // a built-in call of the name at token; next: the token after its ")"
        Unary,        // operator token applied to one value
        Binary,       // operator token applied to two values
        BinaryNumber, // operator token applied to the last value and a new number
        VariableNumber,  // operator token applied to the variable at operand and a new number
        Comma,        // "," at token: the right value
        Conditional,  // "?" at token: one of the last two values
        OpenBracket,  // the expression ends while "(" (next 0) or "[" (next 1) is open
        End,          // the expression ends; next: the token that ended it
    };

    // No token: where a call without its ")" ends, for instance.
    static constexpr std::uint32_t Nowhere = 0xFFFFFFFFu;

    struct Step {
        Action action;
        std::uint8_t op = 0;        // the operator's kind, for the steps that apply one
        // Binary, BinaryNumber with "+": the left operand is a value this
        // expression made, which nothing sees after this operator.
        bool leftUnseen = false;
        std::uint32_t token = 0;    // the token read or applied
        std::uint32_t operand = 0;  // VariableNumber: the variable's token
        std::uint32_t next = 0;
        std::uint32_t pending = 0;  // Member, Call: the operators waiting, in Waiting
        double number = 0.0;
        // What the last evaluation found, checked before use.
        mutable Value* variable = nullptr;
        mutable unsigned generation = 0;
        mutable const BuiltinTable::value_type* builtin = nullptr;
    };

    // Null when the expression cannot be worked out ahead (values too deep
    // for the evaluator's own stack, or a token of no known kind).
    static std::unique_ptr<ExpressionCode> Make(const TokenList& tokens, std::size_t start, bool stopAtComma);

    const Step* Steps() const { return steps_.data(); }
    // The steps before the End, if the expression has one.
    std::size_t StepCount() const { return stepCount_; }
    // Whether every step is known to end where the code expects: no call and
    // no member access, so the evaluation never goes on token by token.
    bool Straight() const { return straight_; }
    // The token a straight expression ends at; Nowhere when it raises there.
    std::uint32_t EndsAt() const {
        return !steps_.empty() && steps_.back().action == Action::End ? steps_.back().next : Nowhere;
    }
    // The tokens of the operators waiting at a step, from the bottom.
    const std::uint32_t* Waiting(const Step& step) const { return waiting_.data() + step.pending + 1; }
    std::uint32_t WaitingCount(const Step& step) const { return waiting_[step.pending]; }

    // The most values an expression worked out ahead holds at once, the
    // bottom of its stack included.
    static constexpr int MaxDepth = 32;

private:
    Step& Add(Action action, std::size_t token);
    bool Walk(const TokenList& tokens, std::size_t start, bool stopAtComma);
    void JoinNumbers();
    void MarkUnseenOperands();

    std::vector<Step> steps_;
    std::vector<std::uint32_t> waiting_;
    std::size_t stepCount_ = 0;
    int depth_ = 1;
    bool straight_ = true;
};

}  // namespace Vorn::Interpreter
