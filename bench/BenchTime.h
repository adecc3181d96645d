#pragma once
#include <windows.h>

#include <algorithm>

// The benchmarks' clock: the performance counter, wall time. Each figure is
// timed over enough repetitions that one step of the counter is under 1% of
// it, and is the best of a few rounds, so that other programs on a busy
// machine cost rounds rather than the figure.
namespace BenchTime {

inline double Frequency() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return double(f.QuadPart);
    }();
    return frequency;
}

// Seconds of wall time from an arbitrary start.
inline double WallSeconds() {
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return double(c.QuadPart) / Frequency();
}

// The shortest span a figure is timed over: a hundred steps of the counter.
inline double ShortestSpan() { return 100.0 / Frequency(); }

// Seconds per call of work: the best of `rounds` rounds, each calling it
// until at least `span` seconds (and never less than ShortestSpan) passed.
template <class Work>
double SecondsPerCall(Work&& work, int rounds = 5, double span = 0.05) {
    span = std::max(span, ShortestSpan());
    double best = 1e30;
    for (int round = 0; round < rounds; ++round) {
        int calls = 0;
        const double start = WallSeconds();
        double elapsed = 0.0;
        do {
            work();
            ++calls;
            elapsed = WallSeconds() - start;
        } while (elapsed < span);
        best = std::min(best, elapsed / calls);
    }
    return best;
}

inline double Seconds(const FILETIME& t) {
    return (double(t.dwHighDateTime) * 4294967296.0 + double(t.dwLowDateTime)) / 1e7;
}

// Processor time, for shares of a core only: it moves in steps of 10 ms, so
// a figure takes more than ProcessorSpan of it (over a hundred steps).
constexpr double ProcessorSpan = 1.0;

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
