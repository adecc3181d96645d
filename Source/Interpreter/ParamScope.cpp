/*
 * Stores named tokens and finds them through a chain of scopes. Find walks from this scope to its
 * parents and returns the nearest entry, FindLocal looks in this scope alone, and FindScope
 * searches for a scope by name. The links are plain pointers, so linked scopes must outlive their
 * use.
 */
#include "Source/Interpreter/ParamScope.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace Vorn::Interpreter {

ParamScope::ParamScope(std::wstring name) : name_(std::move(name)) {}

ParamScope::ParamScope(ParamScope&& other) noexcept
    : parent_(other.parent_),
      name_(std::move(other.name_)),
      children_(std::move(other.children_)),
      entries_(std::move(other.entries_)) {
    // The chain link now belongs to the new object. Pointers that other scopes hold to the old one
    // are not redirected, so a scope should be moved before it is linked.
    other.parent_ = nullptr;
}

void ParamScope::Set(const std::wstring& name, const Token& token) {
    auto found = entries_.find(name);
    if (found != entries_.end())
        found->second = token;
    else
        entries_.emplace(name, token);
}

void ParamScope::SetNumber(const std::wstring& name, double value) {
    auto found = entries_.find(name);
    if (found == entries_.end()) {
        entries_.emplace(name, MakeNumberToken(value));
        return;
    }
    // Frames republish mostly the same values: an entry already holding this
    // very number keeps its token (a number's text is never evaluated).
    Token& held = found->second;
    // Comparing bits keeps 0.0 and -0.0 apart and lets a NaN match itself, which == would not do.
    if (held.kind == NUMBER && std::bit_cast<std::uint64_t>(held.number) == std::bit_cast<std::uint64_t>(value)) return;
    held = MakeNumberToken(value);
}

void ParamScope::SetString(const std::wstring& name, const std::wstring& text) { Set(name, MakeStringToken(text)); }

ParamScope* ParamScope::FindScope(const std::wstring& name) {
    for (ParamScope* scope = this; scope != nullptr; scope = scope->parent_) {
        if (scope->name_ == name) return scope;
        // Only direct children are looked at, and they come before the parent, so a near child
        // hides an outer scope of the same name.
        if (ParamScope* child = scope->FindChild(name)) return child;
    }
    return nullptr;
}

ParamScope* ParamScope::FindChild(const std::wstring& name) const {
    for (ParamScope* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

const Token& ParamScope::Find(const std::wstring& name) const {
    for (const ParamScope* scope = this; scope != nullptr; scope = scope->parent_) {
        auto found = scope->entries_.find(name);
        if (found != scope->entries_.end()) return found->second;
    }
    // A missing name gives a shared token, not an exception; callers tell it by its kind.
    return InvalidToken;
}

const Token& ParamScope::FindLocal(const std::wstring& name) const {
    auto found = entries_.find(name);
    return found != entries_.end() ? found->second : InvalidToken;
}

}  // namespace Vorn::Interpreter
