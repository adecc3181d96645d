/*
 * Checks that a HeldCursorPosition freezes what DesktopCursorPosition answers on its own thread
 * until it goes out of scope. The test moves the real pointer, so it needs a session with a
 * desktop, and moving the mouse during the run can upset it.
 */
#include "Source/GameComponent/DesktopCoordinates.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "Framework/System/Desktop.h"

using Vorn::GameComponent::DesktopCursorPosition;
using Vorn::GameComponent::HeldCursorPosition;

namespace {

// Moves the pointer for the test and puts it back afterwards.
class PointerAt {
public:
    PointerAt() { GetCursorPos(&saved_); }
    ~PointerAt() { SetCursorPos(saved_.x, saved_.y); }
    Marl::Graphics::Point MoveTo(int x, int y) {
        SetCursorPos(x, y);
        // SetCursorPos counts from the primary monitor, the tested function from the corner of the
        // virtual screen. With an origin of -1920, x 101 becomes 101 + 1920 = 2021.
        Marl::Graphics::Point origin = Marl::System::VirtualScreenOrigin();
        return {x - origin.x, y - origin.y};
    }

private:
    POINT saved_{};
};

bool Same(Marl::Graphics::Point a, Marl::Graphics::Point b) { return a.x == b.x && a.y == b.y; }

}  // namespace

TEST(HeldCursorPosition, TheHoldingThreadSeesOneReadingAndOthersReadAfresh) {
    // Declared first, so the pointer is put back even when the ASSERT below leaves the test early.
    PointerAt pointer;
    const Marl::Graphics::Point first = pointer.MoveTo(101, 57);
    ASSERT_TRUE(Same(DesktopCursorPosition(), first));
    Marl::Graphics::Point elsewhere{};
    {
        HeldCursorPosition held;
        const Marl::Graphics::Point second = pointer.MoveTo(203, 91);
        EXPECT_TRUE(Same(DesktopCursorPosition(), first));
        std::thread other([&] { elsewhere = DesktopCursorPosition(); });
        // The join comes before the read of elsewhere, which the other thread writes without a
        // lock.
        other.join();
        EXPECT_TRUE(Same(elsewhere, second));
        {
            // A hold inside a hold takes a reading of its own, and gives the
            // outer one back when it goes.
            HeldCursorPosition inner;
            // The inner hold took its reading before this move, so it answers second and not 11,
            // 13.
            pointer.MoveTo(11, 13);
            EXPECT_TRUE(Same(DesktopCursorPosition(), second));
        }
        EXPECT_TRUE(Same(DesktopCursorPosition(), first));
    }
    const Marl::Graphics::Point last = pointer.MoveTo(150, 150);
    EXPECT_TRUE(Same(DesktopCursorPosition(), last));
}
