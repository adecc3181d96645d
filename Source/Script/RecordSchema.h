#pragma once
#include <string>
#include <vector>

namespace Vorn::Script {

// The Config keys of a record kind in slot order: slot 0 is the kind's own
// name (it holds the kind token), slot 1 "FuncName". Empty for a number
// outside 0..12.
const std::vector<std::wstring>& RecordSchema(int kind);

// The slot of a key (exact, case-sensitive), or -1.
int ConfigSlotOf(int kind, const std::wstring& key);

}  // namespace Vorn::Script
