#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Marl::Graphics {

// The parse of one Windows cursor file held in memory; entry 0 becomes the
// cursor. Sizes come from the file and are checked against it in 64 bits.
class CursorFile {
public:
    struct Entry {
        std::uint16_t hotSpotX = 0, hotSpotY = 0;
        std::uint32_t imageSize = 0, imageOffset = 0;
    };

    // False when the header, a directory entry or an image block leaves the data.
    bool Parse(const void* bytes, std::size_t length);
    // True when the entry's image is one this reader turns into pixels and
    // begins with the plain 40-byte bitmap header, which the system's own
    // reader takes the same way.
    bool IsUsableImage(std::size_t entry) const;
    // True when the entry's image is a PNG stream of at most 256 x 256
    // pixels that decodes whole: this reader makes no cursor of it, the
    // system's file loader does.
    bool IsSoundPngImage(std::size_t entry) const;
    // True when the data is a cursor file whose first image, the one the
    // system makes a cursor of when it loads the file, is usable or a sound
    // PNG image.
    static bool IsSoundCursorFile(const void* bytes, std::size_t length);
    // Entry 0 as bottom-up 32-bit rows of RowPixels wide, mask applied;
    // false when the file is no cursor or the image does not fit its block.
    bool ColourPixels(std::vector<std::uint32_t>& pixels, int& width, int& rows) const;
    // Null when the data makes no cursor.
    HCURSOR CreateCursor() const;
    static HCURSOR CreateCursor(const void* bytes, std::size_t length);

    std::uint16_t Type() const { return type_; }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    // Where an image's parts lie in its block, all checked against it.
    struct Layout {
        std::int64_t width = 0, rows = 0;
        int bits = 0;
        std::int64_t tableEntries = 0;
        std::int64_t rowBytes = 0, rowPixels = 0, maskRowBytes = 0;
        std::int64_t colourStart = 0, maskStart = 0;
    };
    bool ImageLayout(std::size_t entry, Layout& layout) const;
    const std::uint8_t* Block(std::size_t entry) const { return data_.data() + entries_[entry].imageOffset; }

    std::uint16_t type_ = 0;
    std::vector<Entry> entries_;
    // One copy of the file: entries may share or overlap their blocks.
    std::vector<std::uint8_t> data_;
};

}  // namespace Marl::Graphics
