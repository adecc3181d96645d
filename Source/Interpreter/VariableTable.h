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
    VariableTable() : generation_(NewGeneration()) {}
    // Entries are handed out by address: a table never moves.
    VariableTable(const VariableTable&) = delete;
    VariableTable& operator=(const VariableTable&) = delete;

    // A new variable of type 1 to 4 with its zero value; null when the name
    // exists already or the type is none of these.
    Value* Declare(const std::wstring& name, int type);
    Value* Find(const std::wstring& name) const;
    void Clear() {
        values_.clear();
        generation_ = NewGeneration();
    }
    // Changes whenever values are destroyed, and no two tables share one, so
    // that a value found in a table stays valid while its generation lasts.
    unsigned Generation() const { return generation_; }
    bool Empty() const { return values_.empty(); }
    const std::map<std::wstring, std::unique_ptr<Value>, NameOrder>& All() const { return values_; }

private:
    static unsigned NewGeneration();

    std::map<std::wstring, std::unique_ptr<Value>, NameOrder> values_;
    unsigned generation_;
};

}  // namespace Vorn::Interpreter
