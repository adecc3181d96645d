#pragma once
#include <windows.h>

#include "Framework/Graphics/PaintDevice.h"

namespace Marl::Graphics {

// A 32-bit BI_BITFIELDS DIB section (masks 0x00FF0000, 0x0000FF00,
// 0x000000FF, 0xFF000000); a negative height asks for top-down rows.
HBITMAP CreateDibSection32(int width, int height);

// A DIB section selected into a memory device context of its own.
class DibImage32 : public PaintDevice {
public:
    explicit DibImage32(bool premultiplied = true) : premultiplied_(premultiplied) {}
    ~DibImage32() override;
    DibImage32(const DibImage32&) = delete;
    DibImage32& operator=(const DibImage32&) = delete;

    // Failures are quiet: the image is then null.
    bool Create(Point size);

    int Width() const override;
    int Height() const override;
    int Format() const override { return premultiplied_ ? 7 : 5; }
    std::uint32_t* Pixels() override { return static_cast<std::uint32_t*>(section_.dsBm.bmBits); }
    const std::uint32_t* Pixels() const override {
        return static_cast<const std::uint32_t*>(section_.dsBm.bmBits);
    }
    bool IsNull() const override;

    HBITMAP Bitmap() const { return bitmap_; }
    HDC MemoryDc() const { return memoryDc_; }

private:
    void Destroy();

    HBITMAP bitmap_ = nullptr;
    DIBSECTION section_{};
    HDC memoryDc_ = nullptr;
    HGDIOBJ previousObject_ = nullptr;
    bool premultiplied_;
};

}  // namespace Marl::Graphics
