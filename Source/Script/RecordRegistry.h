#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Source/Script/RecordKind.h"
#include "Source/Script/ScriptElement.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::Script {

// All records of one character, built once from the parse tree of its
// definition files and only read afterwards, so addresses and indexes of
// records stay valid for the character's lifetime.
class RecordRegistry {
public:
    RecordRegistry() = default;
    RecordRegistry(const RecordRegistry&) = delete;
    RecordRegistry& operator=(const RecordRegistry&) = delete;

    // Makes records kind by kind, in block order, then resolves names. A
    // data error throws Vorn::Interpreter::ScriptException. Nothing for a
    // null root.
    void Build(const ScriptElement* root);
    // Every FuncName and every Config identifier naming a record becomes a
    // reference to it. Throws Vorn::Interpreter::ScriptException.
    void ResolveNames();

    // The first INITIAL_REG record; throws when there is none.
    const ScriptRecord& FindInitialRecord() const;
    // The first FINAL_REG record, or null.
    const ScriptRecord* FindFinalRecord() const;
    // Throws when no record has that FuncName.
    const ScriptRecord& FindByName(const std::wstring& name) const;

    // Null for an index outside the registry.
    const ScriptRecord* RecordAt(int index) const;
    int Count() const { return static_cast<int>(records_.size()); }
    const std::vector<ScriptRecord>& Records() const { return records_; }
    // Indexes of the records of a kind, in build order; empty outside 0..12.
    const std::vector<int>& IndexesOfKind(int kind) const;

private:
    const ScriptRecord* FirstOfKind(int kind) const;
    int BuiltKindOf(int index) const;

    std::vector<ScriptRecord> records_;
    std::map<std::wstring, int> names_;
    std::array<std::vector<int>, RecordKindCount> kindIndexes_;
};

}  // namespace Vorn::Script
