#pragma once
#include "Framework/System/LocalTime.h"
#include "Framework/Threading/CriticalSection.h"

namespace Marl::System {

// The process-wide local-time snapshot. The user-interface thread refreshes
// it and the frame thread reads it, so both go through its lock and a reader
// always gets one whole update.
class TimeService {
public:
    // Created on first use, zero-filled and then read from the clock once.
    static TimeService& Instance();

    void Update();
    void Update(const LocalTime& clock);
    LocalTime Read() const;

private:
    TimeService();
    mutable Marl::Threading::CriticalSection lock_;
    LocalTime time_;
};

}  // namespace Marl::System
