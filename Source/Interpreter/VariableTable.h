#pragma once
#include <map>
#include <memory>
#include <string>

#include "Source/Interpreter/Value.h"

namespace Vorn::Interpreter {

// The "$" variables of one engine. Its values are writable, and every read
// of a variable yields the very value object kept here.
class VariableTable {
public:
    // A new variable of type 1 to 4 with its zero value; null when the name
    // exists already or the type is none of these.
    Value* Declare(const std::wstring& name, int type);
    Value* Find(const std::wstring& name) const;
    void Clear() { values_.clear(); }
    bool Empty() const { return values_.empty(); }
    const std::map<std::wstring, std::unique_ptr<Value>>& All() const { return values_; }

private:
    std::map<std::wstring, std::unique_ptr<Value>> values_;
};

}  // namespace Vorn::Interpreter
