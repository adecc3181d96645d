#pragma once
#include <string>
#include <vector>

#include "Source/Interpreter/Token.h"
#include "Source/Interpreter/TokenMap.h"

namespace Vorn::Interpreter {

// Named parameters that scripts read, chained to an enclosing scope. A scope
// neither owns its parent nor its children; the engine rewrites the parent
// link when it pushes the scope.
class ParamScope {
public:
    explicit ParamScope(std::wstring name);
    ParamScope(ParamScope&& other) noexcept;
    ParamScope(const ParamScope&) = delete;
    ParamScope& operator=(const ParamScope&) = delete;

    const std::wstring& Name() const { return name_; }
    ParamScope* Parent() const { return parent_; }
    void SetParent(ParamScope* parent) { parent_ = parent; }

    void AddChild(ParamScope* child) { children_.push_back(child); }
    const std::vector<ParamScope*>& Children() const { return children_; }

    void Set(const std::wstring& name, const Token& token);
    void SetNumber(const std::wstring& name, double value);
    void SetString(const std::wstring& name, const std::wstring& text);
    void Clear() { entries_.clear(); }
    const TokenMap& Entries() const { return entries_; }

    // This scope or a direct child of that name, then the same up the chain.
    ParamScope* FindScope(const std::wstring& name);
    ParamScope* FindChild(const std::wstring& name) const;
    // The nearest scope of the chain holding the name; InvalidToken if none.
    const Token& Find(const std::wstring& name) const;
    const Token& FindLocal(const std::wstring& name) const;

private:
    ParamScope* parent_ = nullptr;
    std::wstring name_;
    std::vector<ParamScope*> children_;
    TokenMap entries_;
};

}  // namespace Vorn::Interpreter
