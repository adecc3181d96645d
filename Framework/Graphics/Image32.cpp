/*
 * Holds a blank or decoded image. LoadFile drops the former buffer before it looks for the file,
 * so each early return leaves the image null.
 */
#include "Framework/Graphics/Image32.h"

#include "Framework/Graphics/ImageDecoder.h"
#include "Framework/IO/FileHandle.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/Text/Text.h"

namespace Marl::Graphics {

Image32::Image32(int width, int height) : buffer_(std::make_unique<PixelBuffer>(width, height)) {
    buffer_->Clear();
}

Image32::Image32(const std::wstring& path) { LoadFile(path); }

void Image32::LoadFile(const std::wstring& path) {
    buffer_.reset();
    std::wstring found = path;
    if (!IO::FileExists(found)) {
        found = System::ApplicationDirectory() + L"\\" + path;
        if (!IO::FileExists(found)) return;
    }
    IO::FileHandle file;
    if (!file.Open(found, IO::OpenFlag::Read | IO::OpenFlag::Binary)) return;
    // The lower-cased extension goes along with the stream, so a name ending in .PNG is passed as
    // .png.
    buffer_ = DecodeImageFile(file.Stream(), Text::ToLower(Text::ExtensionOfPath(found)));
    file.Close();
}

}  // namespace Marl::Graphics
