/*
 * Works out the code of an expression on first use and keeps the outcome by slot, also when there
 * is no code.
 */
#include "Source/Interpreter/ListCode.h"

namespace Vorn::Interpreter {

const ExpressionCode ListCode::TokenByToken;

// Each start has two slots, and the end counts as a start: 5 tokens give 12 slots.
ListCode::ListCode(const TokenList& tokens)
    : data_(tokens.data()), size_(tokens.size()), slots_((size_ + 1) * 2) {}

const ExpressionCode* ListCode::Make(const TokenList& tokens, std::size_t slot) {
    // Expressions start within the list or just past its end.
    if (slot >= slots_.size()) return nullptr;
    // Slot 7 stands for the expression at token 3 that stops at a comma.
    std::unique_ptr<ExpressionCode> code = ExpressionCode::Make(tokens, slot / 2, slot % 2 != 0);
    if (!code) {
        slots_[slot] = &TokenByToken;
        return nullptr;
    }
    slots_[slot] = code.get();
    codes_.push_back(std::move(code));
    return slots_[slot];
}

void ListCode::FindCondition(const TokenList& tokens) {
    // Set before the checks, so a list that fails them is not examined again.
    conditionKnown_ = true;
    if (tokens.size() < 2 || tokens[1].kind != SEP_OPEN_PAREN) return;
    const ExpressionCode* code = Expression(tokens, 2, true);
    if (code == nullptr || !code->Straight()) return;
    const std::uint32_t end = code->EndsAt();
    if (end == ExpressionCode::Nowhere || end + 1 != tokens.size() || tokens[end].kind != SEP_CLOSE_PAREN) return;
    condition_ = code;
}

}  // namespace Vorn::Interpreter
