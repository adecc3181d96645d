// What one repaint of a layered window costs the program under this
// system: 255 widgets of a size, their picture changed and pushed in turn
// from a thread that does not own them (as the frame thread does), while the
// owner serves messages. Prints wall and processor milliseconds a repaint,
// and the share of a core that the sample moth's flutter (each of 255
// windows repainted every 8th frame at 30 frames/s) would take at that cost.
// Goal: that flutter under 20% of a core, as the characters benchmark asks
// of the whole program (about 0.21 ms of processor time a repaint).
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Gui/LayeredWidget.h"
#include "BenchTime.h"

using BenchTime::ProcessSeconds;
using BenchTime::WallSeconds;

namespace {

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// An opaque disc on a clear ground, a larger one every other round: a shaped
// picture as a character's.
void Draw(Marl::Gui::LayeredWidget& widget, int size, bool larger) {
    Marl::Graphics::BufferedImage* buffer = widget.BackBuffer();
    const int r = size * (larger ? 3 : 2) / 8;
    for (int y = 0; y < size; ++y) {
        std::uint32_t* row = buffer->Pixels() + y * buffer->Width();
        for (int x = 0; x < size; ++x) {
            const int dx = x - size / 2, dy = y - size / 2;
            row[x] = dx * dx + dy * dy < r * r ? 0xff806020u : 0u;
        }
    }
}

}  // namespace

int main() {
    const int count = 255;
    const double flutterPerSecond = count * 30.0 / 8.0;
    std::printf("size  wall ms/repaint  cpu ms/repaint  flutter of 255 at 30 frames/s, %% of a core (goal < 20)\n");
    for (int size : {32, 64, 128}) {
        std::vector<std::unique_ptr<Marl::Gui::LayeredWidget>> widgets;
        for (int i = 0; i < count; ++i) {
            auto widget = std::make_unique<Marl::Gui::LayeredWidget>();
            widget->SetGeometryXYWH(64 + (i % 16) * 56, 64 + (i / 16) * 40, size, size);
            Draw(*widget, size, false);
            widget->Repaint();
            widget->Show();
            widgets.push_back(std::move(widget));
        }
        Pump();
        // The best of three measurements: other programs on the machine
        // slow some of them down.
        double wall = 1e9, cpu = 1e9;
        for (int measurement = 0; measurement < 3; ++measurement) {
            std::atomic<bool> done{false};
            const double wallBefore = WallSeconds();
            const double processBefore = ProcessSeconds();
            // Rounds until processor time has moved more than a hundred of its steps.
            int rounds = 0;
            std::thread frames([&] {
                for (; rounds < 4 || ProcessSeconds() - processBefore <= BenchTime::ProcessorSpan; ++rounds) {
                    for (auto& widget : widgets) {
                        Draw(*widget, size, rounds % 2 == 0);
                        widget->Repaint();
                    }
                }
                done = true;
            });
            while (!done) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                Pump();
            }
            frames.join();
            const double repaints = double(count) * rounds;
            wall = std::min(wall, (WallSeconds() - wallBefore) * 1000.0 / repaints);
            cpu = std::min(cpu, (ProcessSeconds() - processBefore) * 1000.0 / repaints);
        }
        const double share = cpu * flutterPerSecond / 10.0;
        std::printf("%4d  %15.3f  %14.3f  %5.0f %s\n", size, wall, cpu, share, share < 20 ? "met" : "NOT met");
        std::fflush(stdout);
        // Shown windows are slow to destroy under Wine without a window
        // manager; the process takes them at its end.
        for (auto& widget : widgets) (void)widget.release();
    }
    TerminateProcess(GetCurrentProcess(), 0);
    return 0;
}
