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
    struct Image {
        std::vector<std::uint8_t> block;
        int rowPixels = 0;  // pixels per padded colour row
        int rowBytes = 0;   // bytes per padded colour row
    };

    // False when the header, a directory entry or an image block leaves the data.
    bool Parse(const void* bytes, std::size_t length);
    // Entry 0 as bottom-up 32-bit rows of RowPixels wide, mask applied;
    // false when the file is no cursor or the image does not fit its block.
    bool ColourPixels(std::vector<std::uint32_t>& pixels, int& width, int& rows) const;
    // Null when the data makes no cursor.
    HCURSOR CreateCursor() const;
    static HCURSOR CreateCursor(const void* bytes, std::size_t length);

    std::uint16_t Type() const { return type_; }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::uint16_t type_ = 0;
    std::vector<Entry> entries_;
    std::vector<Image> images_;
};

}  // namespace Marl::Graphics
