// Shows and destroys 1, 16 and 255 windows of views the way the program
// does for characters: each view's own layered window, and the hidden About
// box it owns, are made and destroyed on the user-interface thread, while a
// frame thread paints and shows the window (its first draw pass) and then
// restacks it (as a character does two frames after it is activated), the
// user-interface thread serving the frame thread's window calls. Prints the
// seconds each step takes. Goal: each step within 10 ms a window, so that
// 255 characters start and close within a few seconds.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Framework/Graphics/PixelPrimitives.h"
#include "Source/GameComponent/AboutDialogBoxWindow.h"
#include "Source/GameComponent/DesktopObject.h"
#include "Source/GameComponent/ViewObject.h"
#include "BenchTime.h"

using BenchTime::WallSeconds;

namespace {

// Runs work on a thread of its own while this thread serves the window calls
// it makes; answers the seconds it took.
double OnFrameThread(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    const double start = WallSeconds();
    const DWORD server = GetCurrentThreadId();
    std::thread frame([&] {
        work();
        done = true;
        // Wakes the wait below at once.
        PostThreadMessageW(server, WM_NULL, 0, 0);
    });
    MSG msg;
    while (!done) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    frame.join();
    return WallSeconds() - start;
}

// Messages the shown windows still have for this thread.
void Drain() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

}  // namespace

// The counts may be named on the command line (default 1, 16, 255).
int main(int argc, char** argv) {
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::clamp(std::atoi(argv[i]), 1, 255));
    if (counts.empty()) counts = {1, 16, 255};
    Vorn::GameComponent::DesktopObject& desktop = Vorn::GameComponent::DesktopObject::Instance();
    std::printf("windows  create s  show s  restack s  destroy s  (goal at most 10 ms a window each)\n");
    for (int count : counts) {
        double start = WallSeconds();
        std::vector<Vorn::GameComponent::ViewObject*> views;
        std::vector<Vorn::GameComponent::AboutSource> sources(count);
        std::vector<std::unique_ptr<Vorn::GameComponent::AboutDialogBoxWindow>> boxes;
        for (int i = 0; i < count; ++i) {
            auto* view = new Vorn::GameComponent::ViewObject(&desktop);
            // A moth-sized opaque square on the grid the characters bench uses.
            view->SetRect(64 + (i % 16) * 56, 64 + (i / 16) * 40, 64, 64);
            Marl::Graphics::FillRect(view->GetWidget()->DrawingSurface(), {0, 0, 64, 64}, 0xFF806020u);
            views.push_back(view);
            sources[i].window = view->GetWidget()->Handle();
            boxes.push_back(std::make_unique<Vorn::GameComponent::AboutDialogBoxWindow>(&sources[i]));
        }
        const double create = WallSeconds() - start;
        const double show = OnFrameThread([&] {
            for (auto* view : views) view->Render();
        });
        const double restack = OnFrameThread([&] {
            for (auto* view : views) view->RestackWindows();
        });
        Drain();
        int shown = 0;
        for (auto* view : views) shown += view->GetWidget()->IsVisible() ? 1 : 0;
        start = WallSeconds();
        // A character's About box goes before its window.
        boxes.clear();
        desktop.DeleteChildren();
        Drain();
        const double destroy = WallSeconds() - start;
        const double slowest = std::max({create, show, restack, destroy}) / count;
        std::printf("%7d  %8.3f  %6.3f  %9.3f  %9.3f  %s%s\n", count, create, show, restack, destroy,
                    slowest <= 0.010 ? "met" : "NOT met", shown == count ? "" : "  (not all shown)");
        std::fflush(stdout);
    }
    return 0;
}
