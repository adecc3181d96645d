#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Graphics/CursorBytes.h"

namespace TestSupport {

// An animated cursor built from its parts: the "anih" header, optional
// "seq " and "rate" chunks and a "fram" list of "icon" chunks. Sizes can be
// written wrong on purpose.
struct AnimatedCursorBytes {
    std::uint32_t headerSize = 36;
    std::uint32_t frames = 0, steps = 0;  // 0: the number of frame files
    std::uint32_t width = 0, height = 0, displayRate = 10, flags = 1;
    std::vector<std::string> frameFiles;
    std::string sequence, rates;  // payloads, written when not empty
    std::string before;           // whole chunks that come first
    long long riffSize = -1, headerChunkSize = -1, listSize = -1;
    std::vector<long long> iconSizes;  // per frame; -1 or missing: the true size

    static std::string Chunk(const char* id, const std::string& payload, long long size = -1) {
        std::string c(id, 4);
        CursorBytes::Put32(c, static_cast<std::uint32_t>(size >= 0 ? size : static_cast<long long>(payload.size())));
        c += payload;
        if (payload.size() % 2) c.push_back('\0');
        return c;
    }
    // An 8 x 8 32-bit cursor file whose pixels are all of one byte.
    static std::string Frame(char fill) { return CursorBytes::Filled(fill).Build(); }
    static AnimatedCursorBytes WithFrames(int count) {
        AnimatedCursorBytes a;
        for (int i = 0; i < count; ++i) a.frameFiles.push_back(Frame(static_cast<char>(0x20 + i)));
        return a;
    }

    std::string Build() const {
        std::string header;
        std::uint32_t n = frames ? frames : static_cast<std::uint32_t>(frameFiles.size());
        for (std::uint32_t v : {36u, n, steps ? steps : n, width, height, 0u, 0u, displayRate, flags})
            CursorBytes::Put32(header, v);
        header.resize(headerSize, '\0');
        std::string list = "fram";
        for (std::size_t i = 0; i < frameFiles.size(); ++i) {
            long long size = i < iconSizes.size() ? iconSizes[i] : -1;
            list += Chunk("icon", frameFiles[i], size);
        }
        std::string body = "ACON" + before + Chunk("anih", header, headerChunkSize);
        if (!rates.empty()) body += Chunk("rate", rates);
        if (!sequence.empty()) body += Chunk("seq ", sequence);
        body += Chunk("LIST", list, listSize);
        std::string riff = "RIFF";
        CursorBytes::Put32(riff, static_cast<std::uint32_t>(riffSize >= 0 ? riffSize : static_cast<long long>(body.size())));
        return riff + body;
    }
    static std::string Numbers(std::initializer_list<std::uint32_t> values) {
        std::string s;
        for (std::uint32_t v : values) CursorBytes::Put32(s, v);
        return s;
    }
};

// Animated cursors made to mislead a reader that trusts their sizes: each
// one is refused before the system sees it.
inline std::vector<std::pair<std::string, std::string>> HostileAnimatedCursors() {
    using A = AnimatedCursorBytes;
    std::vector<std::pair<std::string, std::string>> cases;
    auto add = [&](const char* what, const A& a) { cases.emplace_back(what, a.Build()); };
    // A cursor of a few frames with its fields changed.
    const struct {
        const char* what;
        int frames;
        void (*change)(A&);
    } changes[] = {
        {"a RIFF size past the end", 2, [](A& a) { a.riffSize = 0x7FFFFFF0; }},
        {"a frame list past the end", 2, [](A& a) { a.listSize = 0x00100000; }},
        {"a header size past the end", 2, [](A& a) { a.headerChunkSize = 0x7FFFFFF0; }},
        {"a header of 8 bytes", 2, [](A& a) { a.headerSize = a.headerChunkSize = 8; }},
        {"a frame past its list", 2, [](A& a) { a.iconSizes = {-1, 0x00FFFFFF}; }},
        {"a first frame past its list", 2, [](A& a) { a.iconSizes = {0x00FFFFFF}; }},
        {"1000 frames announced, 3 there", 3, [](A& a) { a.frames = 1000; }},
        {"2^30 frames announced", 1, [](A& a) { a.frames = 0x40000000; }},
        {"8388610 steps without a sequence", 2, [](A& a) { a.steps = 8388610; }},
        {"8388610 steps, a sequence of 4", 2,
         [](A& a) {
             a.steps = 8388610;
             a.flags = 3;
             a.sequence = A::Numbers({0, 1, 0, 1});
         }},
        {"more steps than frames without a sequence", 2, [](A& a) { a.steps = 3; }},
        {"a sequence naming frame 2 of 2", 2,
         [](A& a) {
             a.steps = 3;
             a.flags = 3;
             a.sequence = A::Numbers({0, 1, 2});
         }},
        {"a sequence announced, none there", 2, [](A& a) { a.flags = 3; }},
        {"rates for 2 of 4 steps", 2,
         [](A& a) {
             a.steps = 4;
             a.flags = 3;
             a.sequence = A::Numbers({0, 1, 0, 1});
             a.rates = A::Numbers({5, 5});
         }},
        {"2000 frames", 2,
         [](A& a) {
             a.frames = a.steps = 2000;
             for (int i = 0; i < 1998; ++i) a.frameFiles.push_back(a.frameFiles[0]);
         }},
        {"raw frames", 2, [](A& a) { a.flags = 0; }},
        {"frames of 100000 pixels a side", 2, [](A& a) { a.width = a.height = 100000; }},
        {"no frames", 1,
         [](A& a) {
             a.frames = a.steps = 0;
             a.frameFiles.clear();
         }},
    };
    for (const auto& k : changes) {
        A a = A::WithFrames(k.frames);
        k.change(a);
        add(k.what, a);
    }
    A a;
    {
        std::string odd = A::Frame('\x40') + "x";
        a = A::WithFrames(0);
        a.frameFiles = {odd, A::Frame('\x41')};
        add("an odd-sized frame before another", a);
    }
    auto withFrame = [&](const char* what, const std::string& frame) {
        A f = A::WithFrames(1);
        f.frameFiles.push_back(frame);
        add(what, f);
    };
    std::string core = A::Frame('\x40');
    core[22] = 12;  // a 12-byte core header: its width reads as 0
    withFrame("a frame with a core header", core);
    // A second frame with one field changed.
    const struct {
        const char* what;
        void (*change)(CursorBytes&);
    } frameChanges[] = {
        {"a frame of width 0", [](CursorBytes& c) { c.width = 0; }},
        {"a frame of height 1", [](CursorBytes& c) { c.height = 1; }},
        {"an icon frame", [](CursorBytes& c) { c.type = 1; }},
        {"a frame whose block leaves it", [](CursorBytes& c) { c.imageSize = 0x7FFFFFFF; }},
    };
    for (const auto& k : frameChanges) {
        CursorBytes c = CursorBytes::Filled('\x40');
        k.change(c);
        withFrame(k.what, c.Build());
    }
    withFrame("a frame without images", std::string("\0\0\2\0\0\0", 6));
    withFrame("a frame that is no cursor file", "not a cursor");
    {
        a = A::WithFrames(2);
        std::string built = a.Build();
        built.replace(built.find("icon", built.find("fram")), 4, "junk");
        cases.emplace_back("a chunk other than icon among the frames", built);
    }
    a = A::WithFrames(2);
    a.before = A::Chunk("anih", std::string(36, '\0'));
    add("two headers", a);
    {
        // A list of 3 bytes whose data and pad byte spell "fram": a reader
        // that takes a list's type from behind its header whatever its size
        // finds its frames in the chunk that follows, here one of width 0.
        CursorBytes c;
        c.width = 0;
        c.hotX = c.hotY = 5;
        c.colourRows.assign(8 * 8 * 4, '\x40');
        a = A::WithFrames(2);
        a.width = a.height = 32;
        a.before = "LIST" + A::Numbers({3}) + "fram" + A::Chunk("junk", c.Build());
        add("a list too short for its type", a);
    }
    cases.emplace_back("only the RIFF header", std::string("RIFF\x04\0\0\0ACON", 12));
    cases.emplace_back("a RIFF size of 2", std::string("RIFF\x02\0\0\0ACONanih", 16));
    return cases;
}

}  // namespace TestSupport
