#pragma once
#include <cstdint>
#include <functional>

namespace GuiTest {

// The screen pixel at (x, y) as 0x00RRGGBB.
std::uint32_t ScreenPixel(int x, int y);

// Asks again until the predicate holds or about two seconds have passed:
// the X server shows a window's pixels a moment after the call that set them.
bool EventuallyTrue(const std::function<bool()>& predicate);

}  // namespace GuiTest
