#pragma once
#include <windows.h>

// The benchmarks' clocks. Processor time where it can be had: on a busy
// machine wall time would measure the other programs too.
namespace BenchTime {

// Seconds of wall time from an arbitrary start.
inline double WallSeconds() {
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return double(c.QuadPart) / double(frequency.QuadPart);
}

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
