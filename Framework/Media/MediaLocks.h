#pragma once
#include "Framework/Threading/CriticalSection.h"

namespace Marl::Media {

// Every player's Play and Stop.
extern Threading::CriticalSection WaveOutLock;
// Every channel's list of one-shot players.
extern Threading::CriticalSection OneShotLock;

}  // namespace Marl::Media
