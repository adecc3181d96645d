#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Source/Script/ScriptElement.h"

namespace Vorn::Script {

// The twelve tags of definition files: "<FUNC_", "</FUNC_", then the
// opening and closing tag of each section from Config to CodeLoop.
const std::vector<std::wstring>& ScriptTags();

// Joins the Config lines of a section at "{" ... "}" groups; each result
// is one key line. An empty line gives an empty key line.
std::vector<std::wstring> JoinBraceLines(const std::vector<std::wstring>& lines);

// Collects the blocks of all definition files of a character into one
// tree: root "RootElement" -> one node per kind -> its blocks -> their
// sections -> items.
class ScriptParser {
public:
    ScriptParser();

    // Adds the blocks of one file's logical lines. Malformed tags stop the
    // reading of that file quietly; blocks already read stay.
    void Parse(const std::vector<std::wstring>& lines);

    ScriptElement* Root() const { return root_.get(); }
    // Frees the tree once the registry is built from it.
    void FreeTree() { SafeDeleteElement(root_); }

private:
    std::unique_ptr<ScriptElement> root_;
};

}  // namespace Vorn::Script
