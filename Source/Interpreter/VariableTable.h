#pragma once
#include <map>
#include <memory>
#include <string>

#include "Source/Interpreter/NameOrder.h"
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
    // The map entry, whose key and value stay in place until Clear.
    const std::pair<const std::wstring, std::unique_ptr<Value>>* FindEntry(const std::wstring& name) const;
    void Clear() {
        values_.clear();
        ++generation_;
    }
    // Changes whenever values are destroyed, so that callers caching
    // entries know when to look again.
    unsigned Generation() const { return generation_; }
    bool Empty() const { return values_.empty(); }
    const std::map<std::wstring, std::unique_ptr<Value>, NameOrder>& All() const { return values_; }

private:
    std::map<std::wstring, std::unique_ptr<Value>, NameOrder> values_;
    unsigned generation_ = 0;
};

}  // namespace Vorn::Interpreter
