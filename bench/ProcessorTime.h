#pragma once
#include <windows.h>

// Processor time rather than wall time: on a busy machine wall time would
// measure the other programs too.
namespace BenchTime {

inline double Seconds(const FILETIME& t) {
    return (double(t.dwHighDateTime) * 4294967296.0 + double(t.dwLowDateTime)) / 1e7;
}

// 0 for a thread that cannot be asked.
inline double ThreadSeconds(HANDLE thread = GetCurrentThread()) {
    FILETIME created, exited, kernel, user;
    if (thread == nullptr || !GetThreadTimes(thread, &created, &exited, &kernel, &user)) return 0.0;
    return Seconds(kernel) + Seconds(user);
}

inline double ProcessSeconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return Seconds(kernel) + Seconds(user);
}

}  // namespace BenchTime
