#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "Source/Interpreter/ExpressionCode.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::Interpreter {

// What the engine keeps of one token list between evaluations: the code of
// each expression evaluated in it, by where it starts and whether a ","
// stops it. Made for the tokens as they are; the list forgets it when they
// change.
class ListCode {
public:
    explicit ListCode(const TokenList& tokens);

    // The code of the expression at start, worked out on first use; null
    // when that expression is evaluated token by token.
    const ExpressionCode* Expression(const TokenList& tokens, std::size_t start, bool stopAtComma) {
        const std::size_t slot = start * 2 + (stopAtComma ? 1 : 0);
        if (slot < slots_.size() && slots_[slot] != nullptr)
            return slots_[slot] != &TokenByToken ? slots_[slot] : nullptr;
        return Make(tokens, slot);
    }

    // For a list "if" or "elseif", "(", a condition and ")": the condition's
    // code, when it is straight (the evaluation ends where the code says, so
    // the brackets around it need no reading). Null otherwise.
    const ExpressionCode* Condition(const TokenList& tokens) {
        if (!conditionKnown_) FindCondition(tokens);
        return condition_;
    }

    // Whether the list still has the storage and length it was made for.
    bool Matches(const TokenList& tokens) const { return tokens.data() == data_ && tokens.size() == size_; }
    // Where the cursor is left once the condition and its ")" are read.
    std::size_t AfterCondition() const { return size_; }

private:
    const ExpressionCode* Make(const TokenList& tokens, std::size_t slot);
    void FindCondition(const TokenList& tokens);

    // Marks the slot of an expression that has no code.
    static const ExpressionCode TokenByToken;

    const Token* data_;
    std::size_t size_;
    std::vector<const ExpressionCode*> slots_;
    std::vector<std::unique_ptr<ExpressionCode>> codes_;
    const ExpressionCode* condition_ = nullptr;
    bool conditionKnown_ = false;
};

}  // namespace Vorn::Interpreter
