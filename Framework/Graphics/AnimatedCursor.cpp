#include "Framework/Graphics/AnimatedCursor.h"

#include <cstring>

#include "Framework/Graphics/CursorFile.h"
#include "Framework/IO/LittleEndian.h"

namespace Marl::Graphics {

namespace {

using IO::Dword;

bool IsId(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

constexpr std::uint32_t IconFramesFlag = 1;
constexpr std::uint32_t SequenceFlag = 2;
constexpr std::size_t HeaderSize = 36;

struct Chunk {
    const std::uint8_t* id = nullptr;
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
};

// The chunks of one parent, each wholly inside it; false when one leaves it.
class ChunkWalk {
public:
    ChunkWalk(const std::uint8_t* begin, const std::uint8_t* end) : at_(begin), end_(end) {}
    // False at the end; broken_ when a chunk leaves the parent.
    bool Next(Chunk& chunk) {
        if (at_ >= end_) return false;
        std::size_t left = static_cast<std::size_t>(end_ - at_);
        if (left < 8 || Dword(at_ + 4) > left - 8) {
            broken_ = true;
            return false;
        }
        chunk = {at_, at_ + 8, Dword(at_ + 4)};
        std::size_t taken = 8 + std::size_t(chunk.size) + (chunk.size & 1);
        at_ = taken >= left ? end_ : at_ + taken;
        return true;
    }
    bool Broken() const { return broken_; }

private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    bool broken_ = false;
};

// A frame must be a cursor file all of whose images this program reads:
// the system picks among them by size.
bool IsSoundFrame(const std::uint8_t* data, std::uint32_t size) {
    CursorFile file;
    if (!file.Parse(data, size) || file.Type() != 2 || file.Entries().empty()) return false;
    for (std::size_t i = 0; i < file.Entries().size(); ++i)
        if (!file.IsUsableImage(i)) return false;
    return true;
}

bool IsSoundFrameList(const Chunk& list, std::uint32_t frames) {
    ChunkWalk walk(list.data + 4, list.data + list.size);
    Chunk icon;
    for (std::uint32_t i = 0; i < frames; ++i) {
        if (!walk.Next(icon) || !IsId(icon.id, "icon") || !IsSoundFrame(icon.data, icon.size)) return false;
        // The system steps from frame to frame without the pad byte.
        if (i + 1 < frames && (icon.size & 1)) return false;
    }
    return !walk.Broken();
}

}  // namespace

bool IsSoundAnimatedCursor(const void* bytes, std::size_t length) {
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    if (data == nullptr || length < 12 || !IsId(data, "RIFF") || !IsId(data + 8, "ACON")) return false;
    std::uint32_t riffSize = Dword(data + 4);
    if (riffSize < 4 || riffSize > length - 8) return false;

    Chunk header, sequence, rates, frameList;
    int headers = 0, sequences = 0, rateLists = 0, frameLists = 0;
    ChunkWalk walk(data + 12, data + 8 + riffSize);
    Chunk chunk;
    while (walk.Next(chunk)) {
        if (IsId(chunk.id, "anih")) {
            header = chunk;
            ++headers;
        } else if (IsId(chunk.id, "seq ")) {
            sequence = chunk;
            ++sequences;
        } else if (IsId(chunk.id, "rate")) {
            rates = chunk;
            ++rateLists;
        } else if (IsId(chunk.id, "LIST")) {
            // The system reads a list's type from behind its header whatever
            // the list's size: a list too short to hold it would show the
            // system a frame list in the chunk that follows.
            if (chunk.size < 4) return false;
            if (IsId(chunk.data, "fram")) {
                frameList = chunk;
                ++frameLists;
            }
        }
    }
    // The system takes the first of each; a second would be read by no one
    // the same way.
    if (walk.Broken() || headers != 1 || frameLists != 1 || sequences > 1 || rateLists > 1) return false;
    if (header.size < HeaderSize) return false;

    std::uint32_t frames = Dword(header.data + 4);
    std::uint32_t steps = Dword(header.data + 8);
    std::uint32_t width = Dword(header.data + 12);
    std::uint32_t height = Dword(header.data + 16);
    std::uint32_t flags = Dword(header.data + 32);
    if (!(flags & IconFramesFlag)) return false;
    if (frames < 1 || frames > MaxAnimatedCursorFrames || steps < 1 || steps > MaxAnimatedCursorSteps) return false;
    if (width > MaxAnimatedCursorSide || height > MaxAnimatedCursorSide) return false;
    if (flags & SequenceFlag) {
        if (sequences != 1 || sequence.size / 4 < steps) return false;
        for (std::uint32_t i = 0; i < steps; ++i)
            if (Dword(sequence.data + 4 * i) >= frames) return false;
    } else if (steps > frames) {
        return false;
    }
    if (rateLists == 1 && rates.size / 4 < steps) return false;
    return IsSoundFrameList(frameList, frames);
}

}  // namespace Marl::Graphics
