// Megapixels per second of the blitter on character-sized images, with
// memcpy of the same bytes as the yardstick. Goal: source-over at full
// opacity at least a quarter as fast as memcpy.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Framework/Graphics/BlendMode.h"
#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/Painter.h"
#include "BenchTime.h"

using namespace Marl::Graphics;

namespace {

// The best of three rounds of at least 0.2 s each; Mpx/s.
double Measure(double pixelsPerRun, const std::function<void()>& work) {
    work();
    return pixelsPerRun / BenchTime::SecondsPerCall(work, 3, 0.2) / 1e6;
}

void Report(const char* name, double mpx) { std::printf("%-34s %10.1f Mpx/s\n", name, mpx); }

// A character-like picture: an opaque body inside a soft edge `edge` pixels
// wide, and a transparent surround.
std::unique_ptr<Image32> Character(int size, double edge) {
    auto image = std::make_unique<Image32>(size, size);
    double c = size / 2.0, outer = 0.45 * size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double r = std::hypot(x - c, y - c);
            // With size 512 and edge 4, outer is 230.4: alpha is 255 up to a radius of 226.4,
            // about 127 at 228.4 and 0 from 230.4 outwards.
            int a = r < outer - edge ? 255 : r < outer ? int(255 * (outer - r) / edge) : 0;
            std::uint32_t colour = std::uint32_t((x * 7) & 0xFF) << 16 | std::uint32_t((y * 5) & 0xFF) << 8 | 0x60;
            image->Pixels()[y * size + x] = std::uint32_t(a) << 24 | colour;
        }
    // The loop writes straight alpha, with colour even where alpha is 0, so the conversion has to
    // follow it.
    image->Buffer()->Premultiply();
    return image;
}

std::unique_ptr<Image32> Backdrop(int size) {
    auto image = std::make_unique<Image32>(size, size);
    // Only the lowest four bits vary, from 0x40 to 0x4F in the last channel, so nothing carries
    // into the next one and alpha stays 0xFF.
    for (int i = 0; i < size * size; ++i) image->Pixels()[i] = 0xFF203040u + (i & 0x0F);
    image->Buffer()->Premultiply();
    return image;
}

// Looked up by mode minus BlendMode::Normal, so the order must match the modes and each mode below
// Count needs an entry. There are 26 names.
const char* kChannelNames[] = {"normal", "multiply", "colour burn", "linear burn", "darken", "darker colour",
                               "lighten", "lighter colour", "colour dodge", "linear dodge", "add", "screen",
                               "overlay", "soft light", "hard light", "vivid light", "linear light", "pin light",
                               "hard mix", "difference", "exclusion", "subtract", "divide", "and", "or", "xor"};

}  // namespace

int main() {
    const int n = 512;
    const double pixels = double(n) * n;
    auto source = Character(n, 4);
    auto wideEdge = Character(n, 0.2 * n);
    auto target = Backdrop(n);
    auto big = Backdrop(2 * n);
    auto small = Backdrop(n / 2);
    Rect all{0, 0, n, n};

    std::vector<std::uint32_t> copy(std::size_t(n) * n);
    volatile std::uint32_t sink = 0;
    double memcpyRate = Measure(pixels, [&] {
        std::memcpy(copy.data(), source->Pixels(), copy.size() * 4);
        sink = sink + copy[std::size_t(sink) % copy.size()];
    });
    Report("memcpy 512x512", memcpyRate);

    // Each figure names its target: a source-over's work depends on what it lies on.
    auto draw = [&](Image32* onto, int mode, double opacity, std::uint8_t flip, Image32* picture) {
        return Measure(pixels, [&] {
            Painter painter(onto);
            painter.options.blendMode = mode;
            painter.options.opacity = opacity;
            painter.options.flip = flip;
            painter.DrawImage({0, 0}, picture, all);
        });
    };
    auto blit = [&](int mode, double opacity) { return draw(target.get(), mode, opacity, 0, source.get()); };
    Report("replace op 255", blit(BlendMode::Replace, 1.0));
    Report("replace op 128", blit(BlendMode::Replace, 128 / 255.0));
    Report("replace op 255, mirrored", draw(target.get(), BlendMode::Replace, 1.0, Flip::Horizontal, source.get()));
    Report("replace op 128, mirrored",
           draw(target.get(), BlendMode::Replace, 128 / 255.0, Flip::Horizontal, source.get()));
    // A transparent buffer, as a view's back buffer starts; after the first
    // round it holds the picture, so that each round draws the picture over itself.
    auto clear = std::make_unique<Image32>(n, n);
    clear->Buffer()->Premultiply();
    double overRate = draw(clear.get(), BlendMode::SourceOver, 1.0, 0, source.get());
    Report("source-over op 255", overRate);
    Report("source-over op 128", draw(clear.get(), BlendMode::SourceOver, 128 / 255.0, 0, source.get()));
    Report("source-over op 255, mirrored",
           draw(clear.get(), BlendMode::SourceOver, 1.0, Flip::Horizontal, source.get()));
    Report("source-over op 255, wide soft edge", draw(clear.get(), BlendMode::SourceOver, 1.0, 0, wideEdge.get()));
    // An opaque backdrop that stays opaque: the empty surround keeps every pixel.
    auto backdrop = Backdrop(n);
    Report("source-over op 255 onto opaque", draw(backdrop.get(), BlendMode::SourceOver, 1.0, 0, source.get()));
    Report("source-over op 128 onto opaque",
           draw(backdrop.get(), BlendMode::SourceOver, 128 / 255.0, 0, source.get()));

    struct Scale {
        const char* name;
        int mode;
        Image32* to;
    } scales[] = {
        {"nearest 2x up", ScaleMode::Nearest, big.get()},     {"nearest 0.5x down", ScaleMode::Nearest, small.get()},
        {"bilinear 2x up", ScaleMode::Bilinear, big.get()},   {"bilinear 0.5x down", ScaleMode::Bilinear, small.get()},
        {"area 2x up", ScaleMode::AreaAverage, big.get()},    {"area 0.5x down", ScaleMode::AreaAverage, small.get()},
    };
    for (const Scale& s : scales) {
        Rect to = s.to->GetBounds();
        Report(s.name, Measure(double(to.right) * to.bottom, [&] {
                   Painter painter(s.to);
                   painter.options.scaleMode = s.mode;
                   painter.DrawImageScaled(to, source.get(), all);
               }));
    }

    for (int mode : {ScaleMode::Nearest, ScaleMode::Bilinear}) {
        Report(mode == ScaleMode::Nearest ? "rotate 37 degrees, nearest" : "rotate 37 degrees, bilinear",
               Measure(pixels, [&] {
                   Painter painter(target.get());
                   painter.options.scaleMode = mode;
                   painter.DrawImageRotated(all, {n / 2, n / 2}, source.get(), all, {n / 2, n / 2}, 37.0, 1.0);
               }));
    }

    for (int mode = BlendMode::Normal; mode < BlendMode::Count; ++mode) {
        char name[64];
        std::snprintf(name, sizeof name, "blend %d %s", mode, kChannelNames[mode - BlendMode::Normal]);
        Report(name, blit(mode, 1.0));
    }

    auto raw = std::make_unique<Image32>(2 * n, 2 * n);
    for (int i = 0; i < 4 * n * n; ++i) raw->Pixels()[i] = std::uint32_t(i * 2654435761u);
    Report("premultiply 1024x1024", Measure(4.0 * n * n, [&] {
               raw->Buffer()->Resize({2 * n, 2 * n});  // back to straight alpha, same array
               raw->Buffer()->Premultiply();
           }));

    double ratio = overRate / memcpyRate;
    std::printf("source-over op 255 / memcpy = %.2f (goal at least 0.25): %s\n", ratio, ratio >= 0.25 ? "met" : "NOT met");
    return 0;
}
