/*
 * Acts as the waveOut device for the players under test, on the test's own thread. Construction
 * installs it and destruction removes it, so declare it before the players, which then go first.
 * Write queues prepared headers; Complete and Reset take them out and pass them to Finish, which
 * marks them done and calls the player, and that callback may Write again at once.
 */
#pragma once
#include <deque>
#include <map>
#include <vector>

#include "Framework/Media/WaveOutDevice.h"

namespace TestSupport {

// A waveOut device that queues buffers and completes them only when the
// test says so, calling the player's callback as the system would.
class FakeWaveOut : public Marl::Media::WaveOutDevice {
public:
    struct Opened {
        Callback callback;
        DWORD_PTR instance;
        WAVEFORMATEX format;
        bool open;
    };

    FakeWaveOut() { Marl::Media::SetDevice(this); }
    ~FakeWaveOut() override { Marl::Media::SetDevice(nullptr); }

    bool Open(HWAVEOUT* device, const WAVEFORMATEX& format, Callback callback, DWORD_PTR instance) override {
        if (failOpen) return false;
        // A handle is the position in opened counted from 1, so none is null. Entries are not
        // erased on Close, which keeps older handles valid for At.
        opened.push_back({callback, instance, format, true});
        *device = reinterpret_cast<HWAVEOUT>(opened.size());
        return true;
    }
    bool Close(HWAVEOUT device) override {
        if (failClose) return false;
        for (auto& q : queue)
            if (q.first == device) return false;
        At(device).open = false;
        ++closes;
        return true;
    }
    bool Prepare(HWAVEOUT, WAVEHDR* header) override {
        header->dwFlags |= WHDR_PREPARED;
        return true;
    }
    bool Unprepare(HWAVEOUT, WAVEHDR* header) override {
        if (header->dwFlags & WHDR_INQUEUE) return false;
        header->dwFlags &= ~WHDR_PREPARED;
        return true;
    }
    bool Write(HWAVEOUT device, WAVEHDR* header) override {
        if (!At(device).open || !(header->dwFlags & WHDR_PREPARED)) return false;
        header->dwFlags = (header->dwFlags | WHDR_INQUEUE) & ~WHDR_DONE;
        queue.push_back({device, header});
        ++writes[device];
        return true;
    }
    bool Reset(HWAVEOUT device) override {
        // The queue is rebuilt before the first callback runs, so a buffer written from a callback
        // stays queued and is not finished by this same Reset.
        std::deque<std::pair<HWAVEOUT, WAVEHDR*>> keep, done;
        for (auto& q : queue) (q.first == device ? done : keep).push_back(q);
        queue = keep;
        for (auto& q : done) Finish(q);
        return true;
    }
    bool Pause(HWAVEOUT) override {
        ++pauses;
        return true;
    }
    bool Restart(HWAVEOUT) override {
        ++restarts;
        return true;
    }

    // Completes up to limit buffers in queue order; how many were completed.
    int Complete(int limit = 1000) {
        // Buffers written by callbacks join the queue and count towards limit, which is what ends
        // the loop for a sound that repeats without end.
        int n = 0;
        while (n < limit && !queue.empty()) {
            auto q = queue.front();
            queue.pop_front();
            Finish(q);
            ++n;
        }
        return n;
    }
    int Writes() const {
        int n = 0;
        for (auto& w : writes) n += w.second;
        return n;
    }
    int Opens() const { return static_cast<int>(opened.size()); }

    std::vector<Opened> opened;
    std::deque<std::pair<HWAVEOUT, WAVEHDR*>> queue;
    std::map<HWAVEOUT, int> writes;
    int closes = 0, pauses = 0, restarts = 0;
    bool failOpen = false, failClose = false;

private:
    Opened& At(HWAVEOUT device) { return opened.at(reinterpret_cast<size_t>(device) - 1); }
    void Finish(std::pair<HWAVEOUT, WAVEHDR*> q) {
        // The flags change before the callback, because Unprepare refuses a header that is still
        // marked as queued.
        q.second->dwFlags = (q.second->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
        Opened& o = At(q.first);
        o.callback(q.first, WOM_DONE, o.instance, reinterpret_cast<DWORD_PTR>(q.second), 0);
    }
};

}  // namespace TestSupport
