/*
 * Reads back what is really on the screen and waits for it to settle, for tests that check
 * drawing.
 */
#include "ScreenCapture.h"

#include <windows.h>

#include "MessagePump.h"

namespace GuiTest {

std::uint32_t ScreenPixel(int x, int y) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 1;
    info.bmiHeader.biHeight = 1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // CAPTUREBLT includes layered windows in the copy.
    BitBlt(memory, 0, 0, 1, 1, screen, x, y, SRCCOPY | CAPTUREBLT);
    // GDI may batch the copy; it must be finished before the bitmap's memory is read directly.
    GdiFlush();
    std::uint32_t pixel = *static_cast<std::uint32_t*>(bits) & 0x00FFFFFF;
    // A bitmap must not be deleted while it is selected into a device context.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixel;
}

bool EventuallyTrue(const std::function<bool()>& predicate) {
    // 40 rounds of 50 ms make two seconds; the predicate is asked once more after the last sleep.
    for (int i = 0; i < 40; ++i) {
        DrainMessages();
        if (predicate()) return true;
        Sleep(50);
    }
    return predicate();
}

}  // namespace GuiTest
