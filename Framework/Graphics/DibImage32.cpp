/*
 * Creates a 32-bit DIB section, clears it to zero and keeps it selected into a private memory
 * device context, so GDI calls and direct pixel writes reach the same bits. Create first releases
 * what a former call made, then fills section_, from which the size, the pixel pointer and the
 * null test are all read.
 */
#include "Framework/Graphics/DibImage32.h"

#include <cstdlib>
#include <cstring>

namespace Marl::Graphics {

HBITMAP CreateDibSection32(int width, int height) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof(BITMAPV5HEADER);
    header.bV5Width = width;
    header.bV5Height = height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    return CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                            nullptr, 0);
}

DibImage32::~DibImage32() { Destroy(); }

void DibImage32::Destroy() {
    if (memoryDc_) {
        // GDI will not delete a bitmap that is still selected, so the earlier object goes back in
        // before the context and then the bitmap are deleted.
        SelectObject(memoryDc_, previousObject_);
        DeleteDC(memoryDc_);
        memoryDc_ = nullptr;
    }
    if (bitmap_) {
        DeleteObject(bitmap_);
        bitmap_ = nullptr;
    }
    section_ = DIBSECTION{};
}

bool DibImage32::Create(Point size) {
    Destroy();
    bitmap_ = CreateDibSection32(size.x, size.y);
    // Without a section there are no bits to clear and nothing to select.
    if (!bitmap_) return true;
    // A short answer zeroes section_, which makes IsNull true and skips the clearing.
    if (GetObjectW(bitmap_, sizeof(DIBSECTION), &section_) != sizeof(DIBSECTION)) section_ = DIBSECTION{};
    if (!IsNull()) {
        auto* row = static_cast<unsigned char*>(section_.dsBm.bmBits);
        for (int y = 0; y < Height(); ++y, row += section_.dsBm.bmWidthBytes)
            std::memset(row, 0, static_cast<std::size_t>(Width()) * 4);
    }
    memoryDc_ = CreateCompatibleDC(nullptr);
    if (memoryDc_) previousObject_ = SelectObject(memoryDc_, bitmap_);
    return true;
}

int DibImage32::Width() const { return section_.dsBm.bmWidth; }

int DibImage32::Height() const { return std::abs(section_.dsBm.bmHeight); }

bool DibImage32::IsNull() const {
    return !bitmap_ || !section_.dsBm.bmBits || Width() <= 0 || Height() <= 0;
}

}  // namespace Marl::Graphics
