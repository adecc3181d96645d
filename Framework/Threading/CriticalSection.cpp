/*
 * Builds a Win32 critical section inside the object's own byte array, so the object must stay at
 * its address; a thread that holds the lock may enter again and must leave as often.
 */
#include "Framework/Threading/CriticalSection.h"

#include <windows.h>

namespace Marl::Threading {

static_assert(sizeof(CRITICAL_SECTION) <= sizeof(void*) * 6, "critical section storage too small");

static CRITICAL_SECTION* Native(unsigned char* storage) { return reinterpret_cast<CRITICAL_SECTION*>(storage); }

CriticalSection::CriticalSection() { InitializeCriticalSection(Native(section_)); }
CriticalSection::~CriticalSection() { DeleteCriticalSection(Native(section_)); }
void CriticalSection::Enter() { EnterCriticalSection(Native(section_)); }
void CriticalSection::Leave() { LeaveCriticalSection(Native(section_)); }

}  // namespace Marl::Threading
