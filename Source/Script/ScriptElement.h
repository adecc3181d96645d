#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Script {

// One key and value of a section node.
struct ElementItem {
    std::wstring key;
    std::wstring value;
};

// A node of the parse tree of definition files: the root, a kind, a block
// or a section. Owns its items and children.
class ScriptElement {
public:
    explicit ScriptElement(std::wstring name) : name(std::move(name)) {}
    ScriptElement(const ScriptElement&) = delete;
    ScriptElement& operator=(const ScriptElement&) = delete;

    // The first child of that name; with recursive set, each child's own
    // subtree is searched right after the child itself. Null if none.
    ScriptElement* FindChild(const std::wstring& name, bool recursive = false) const;

    ScriptElement* AddChild(std::wstring childName);
    void AddItem(std::wstring key, std::wstring value);

    std::vector<std::unique_ptr<ElementItem>> items;
    std::vector<std::unique_ptr<ScriptElement>> children;
    std::wstring name;
};

// Destroys the node the pointer holds and leaves the pointer null.
void SafeDeleteElement(std::unique_ptr<ScriptElement>& element);

}  // namespace Vorn::Script
