#pragma once
#include <string>

#include "Framework/System/MemoryStatus.h"

namespace Marl::System {

// The status keys by index; the memory keys are those from 1 to 11.
constexpr int StatusKeyCount = 19;
extern const std::wstring StatusKeys[StatusKeyCount];
// Vendor names kept beside the keys; nothing reads them yet.
extern const std::wstring CpuVendorNames[3];

// A memory figure by its exact, case-sensitive key; an unknown key gives the
// memory load in percent.
int MemoryStatusValue(const std::wstring& key);
int MemoryStatusValue(const std::wstring& key, const MemoryRecord& record);
// Sizes in MiB; an index outside 1 to 11 gives the load in percent.
int MemoryStatusByIndex(int index);
int MemoryStatusByIndex(int index, const MemoryRecord& record);

}  // namespace Marl::System
