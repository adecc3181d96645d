/*
 * Builds and searches the tree of named nodes, in which a parent owns its children and callers get
 * plain pointers to them.
 */
#include "Source/Script/ScriptElement.h"

namespace Vorn::Script {

ScriptElement* ScriptElement::FindChild(const std::wstring& childName, bool recursive) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (recursive) {
            if (ScriptElement* found = child->FindChild(childName, true)) return found;
        }
    }
    return nullptr;
}

ScriptElement* ScriptElement::AddChild(std::wstring childName) {
    // The node sits behind its own pointer, so the address returned here stays valid when the
    // vector grows.
    children.push_back(std::make_unique<ScriptElement>(std::move(childName)));
    return children.back().get();
}

void ScriptElement::AddItem(std::wstring key, std::wstring value) {
    items.push_back(std::make_unique<ElementItem>(ElementItem{std::move(key), std::move(value)}));
}

void SafeDeleteElement(std::unique_ptr<ScriptElement>& element) {
    element.reset();
}

}  // namespace Vorn::Script
