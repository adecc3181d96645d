#pragma once
#include <windows.h>

#include "Framework/Graphics/DibImage32.h"

namespace Marl::Graphics {

// A grow-only, top-down, premultiplied back buffer.
class BufferedImage : public PaintDevice {
public:
    BufferedImage(int width, int height);
    ~BufferedImage() override;
    BufferedImage(const BufferedImage&) = delete;
    BufferedImage& operator=(const BufferedImage&) = delete;

    // Grows to at least size, each side independently; the contents are
    // lost (all pixels 0) when it grows, kept otherwise. Never shrinks.
    bool EnsureSize(Point size);

    int Width() const override { return dib_ ? dib_->Width() : 0; }
    int Height() const override { return dib_ ? dib_->Height() : 0; }
    int Format() const override { return dib_ ? dib_->Format() : 7; }
    std::uint32_t* Pixels() override { return dib_ ? dib_->Pixels() : nullptr; }
    const std::uint32_t* Pixels() const override { return dib_ ? dib_->Pixels() : nullptr; }
    bool IsNull() const override { return !dib_ || dib_->IsNull(); }

    HDC MemoryDc() const { return dib_ ? dib_->MemoryDc() : nullptr; }
    DibImage32* Dib() const { return dib_; }

private:
    DibImage32* dib_ = nullptr;
};

}  // namespace Marl::Graphics
