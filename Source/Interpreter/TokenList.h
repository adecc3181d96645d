#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "Source/Interpreter/Token.h"

namespace Vorn::Interpreter {

class ListCode;

// A statement, a Config value or a queued call; a token's position is its
// index from 0. The engine keeps beside the tokens what it worked out from
// them (see ListCode); anything that can change a token forgets that, and a
// copy starts without it. Taking a reference, pointer or iterator forgets it
// at that moment only: one kept across an evaluation and written through
// afterwards changes a token behind the new code, which goes on running the
// old token. Take them afresh after evaluating.
// Like its engine, a list is evaluated by one thread at a time.
class TokenList : public std::vector<Token> {
    using Base = std::vector<Token>;

public:
    using Base::Base;
    TokenList() = default;
    TokenList(const TokenList& other) : Base(other) {}
    TokenList(TokenList&& other) noexcept;
    TokenList& operator=(const TokenList& other);
    TokenList& operator=(TokenList&& other) noexcept;
    TokenList& operator=(std::initializer_list<Token> tokens);
    ~TokenList();

    // Every way to change the tokens forgets the engine's work first.
    Token& operator[](size_type i) { return Forgotten()[i]; }
    Token& at(size_type i) { return Forgotten().at(i); }
    Token& front() { return Forgotten().front(); }
    Token& back() { return Forgotten().back(); }
    Token* data() { return Forgotten().data(); }
    iterator begin() { return Forgotten().begin(); }
    iterator end() { return Forgotten().end(); }
    reverse_iterator rbegin() { return Forgotten().rbegin(); }
    reverse_iterator rend() { return Forgotten().rend(); }
    const_iterator begin() const { return Base::begin(); }
    const_iterator end() const { return Base::end(); }
    const_reverse_iterator rbegin() const { return Base::rbegin(); }
    const_reverse_iterator rend() const { return Base::rend(); }
    const Token& operator[](size_type i) const { return Base::operator[](i); }
    const Token& at(size_type i) const { return Base::at(i); }
    const Token& front() const { return Base::front(); }
    const Token& back() const { return Base::back(); }
    const Token* data() const { return Base::data(); }

    template <typename... Args>
    void push_back(Args&&... args) { Forgotten().push_back(std::forward<Args>(args)...); }
    template <typename... Args>
    Token& emplace_back(Args&&... args) { return Forgotten().emplace_back(std::forward<Args>(args)...); }
    template <typename... Args>
    iterator insert(Args&&... args) { return Forgotten().insert(std::forward<Args>(args)...); }
    template <typename... Args>
    iterator emplace(Args&&... args) { return Forgotten().emplace(std::forward<Args>(args)...); }
    template <typename... Args>
    iterator erase(Args&&... args) { return Forgotten().erase(std::forward<Args>(args)...); }
    template <typename... Args>
    void assign(Args&&... args) { Forgotten().assign(std::forward<Args>(args)...); }
    template <typename... Args>
    void resize(Args&&... args) { Forgotten().resize(std::forward<Args>(args)...); }
    void pop_back() { Forgotten().pop_back(); }
    void clear() { Forgotten().clear(); }
    void swap(TokenList& other) noexcept;

    // The engine's own: what it keeps of this list, made on the second
    // evaluation (a list run once, such as a queued call, costs nothing
    // more). Null while there is none.
    ListCode* Code() const { return code_ > Evaluated ? reinterpret_cast<ListCode*>(code_) : nullptr; }
    bool EvaluatedBefore() const { return code_ == Evaluated; }
    void MarkEvaluated() const {
        if (code_ == 0) code_ = Evaluated;
    }
    void KeepCode(std::unique_ptr<ListCode> code) const;

private:
    static constexpr std::uintptr_t Evaluated = 1;
    Base& Forgotten() {
        if (code_ != 0) Forget();
        return *this;
    }
    void Forget() const;

    mutable std::uintptr_t code_ = 0;
};

}  // namespace Vorn::Interpreter
