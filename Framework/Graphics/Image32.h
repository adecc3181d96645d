#pragma once
#include <memory>
#include <string>

#include "Framework/Graphics/PaintDevice.h"
#include "Framework/Graphics/PixelBuffer.h"

namespace Marl::Graphics {

// An image decoded from a file, or made blank; without a buffer when loading failed.
class Image32 : public PaintDevice {
public:
    // All pixels transparent black, format 5.
    Image32(int width, int height);
    // See LoadFile.
    explicit Image32(const std::wstring& path);
    explicit Image32(std::unique_ptr<PixelBuffer> buffer) : buffer_(std::move(buffer)) {}
    Image32(const Image32&) = delete;
    Image32& operator=(const Image32&) = delete;

    // The path as written, else under the program's folder; TGA and PNG only.
    void LoadFile(const std::wstring& path);

    int Width() const override { return buffer_ ? buffer_->Width() : 0; }
    int Height() const override { return buffer_ ? buffer_->Height() : 0; }
    int Format() const override { return buffer_ ? buffer_->Format() : 0; }
    std::uint32_t* Pixels() override { return buffer_ ? buffer_->Pixels() : nullptr; }
    const std::uint32_t* Pixels() const override { return buffer_ ? buffer_->Pixels() : nullptr; }
    bool IsNull() const override { return !buffer_ || buffer_->IsNull(); }

    // Users premultiply through the buffer before the image is first drawn.
    PixelBuffer* Buffer() { return buffer_.get(); }

private:
    std::unique_ptr<PixelBuffer> buffer_;
};

}  // namespace Marl::Graphics
