/*
 * Defines the process-wide locks that players and channels share.
 */
#include "Framework/Media/MediaLocks.h"

namespace Marl::Media {

Threading::CriticalSection WaveOutLock;
Threading::CriticalSection OneShotLock;

}  // namespace Marl::Media
