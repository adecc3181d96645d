#include "Source/Interpreter/TokenList.h"

#include "Source/Interpreter/ListCode.h"

namespace Vorn::Interpreter {

TokenList::TokenList(TokenList&& other) noexcept : Base(std::move(other)), code_(other.code_) { other.code_ = 0; }

TokenList& TokenList::operator=(const TokenList& other) {
    if (this != &other) {
        Forget();
        Base::operator=(other);
    }
    return *this;
}

TokenList& TokenList::operator=(TokenList&& other) noexcept {
    if (this != &other) {
        Forget();
        Base::operator=(std::move(other));
        code_ = other.code_;
        other.code_ = 0;
    }
    return *this;
}

TokenList& TokenList::operator=(std::initializer_list<Token> tokens) {
    Forget();
    Base::operator=(tokens);
    return *this;
}

TokenList::~TokenList() { Forget(); }

void TokenList::swap(TokenList& other) noexcept {
    Base::swap(other);
    std::swap(code_, other.code_);
}

void TokenList::KeepCode(std::unique_ptr<ListCode> code) const {
    Forget();
    code_ = reinterpret_cast<std::uintptr_t>(code.release());
}

void TokenList::Forget() const {
    if (code_ > Evaluated) delete reinterpret_cast<ListCode*>(code_);
    code_ = 0;
}

}  // namespace Vorn::Interpreter
