#pragma once
#include <atomic>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Threading/Thread.h"

namespace Vorn::Common {

// Set by a view when the display changed; taken by the next frame.
extern std::atomic<bool> DisplayChanged;
// Set once a script asked the program to end.
extern std::atomic<bool> ExitRequested;

// Sees every finished frame (tests only).
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    virtual void OnFrame() = 0;
};
void SetFrameObserver(FrameObserver* observer);

// The engine's clock: loads the characters, then runs the frame loop at
// 30 frames a second on its own thread.
class MainThread : public Marl::Threading::Thread {
public:
    MainThread();
    ~MainThread() override;

    // Creates and starts the characters of the Data folder (UI thread).
    void LoadCharacters();
    void Run() override;

    static void OnTimer();
    // Whether the caller is the frame loop's own thread.
    static bool IsFrameThread();
};

void PublishDesktopVariables(const Marl::Graphics::Rect& desktop);
void PublishMouseVariables(const Marl::Graphics::Point& mouse);

}  // namespace Vorn::Common
