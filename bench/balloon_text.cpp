// Cost per frame of a balloon's text: a 500-glyph balloon laid out, revealed
// and drawn in full, and ten balloons typing one glyph a frame at once.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchTime.h"
#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Graphics/FontDescription.h"
#include "Source/GameComponent/ScriptObject/BalloonTextOwner.h"
#include "Source/GameComponent/ScriptObject/BoxLayout.h"
#include "Source/GameComponent/ScriptObject/TextLayout.h"

using namespace Vorn::GameComponent;

using BenchTime::ThreadSeconds;

namespace {

class BufferOwner : public BalloonTextOwner {
public:
    BufferOwner() : buffer(480, 360) {}
    Marl::Graphics::PaintDevice* GetTextBuffer() override { return &buffer; }
    void MarkContentStale() override {}
    void ShowLinkCursor() override {}
    Marl::Graphics::Vector2 CursorInContent() const override { return {}; }
    Vorn::Interpreter::ScriptEngine* LinkEngine() override { return nullptr; }
    void Clear() { std::memset(buffer.Pixels(), 0, sizeof(std::uint32_t) * buffer.Width() * buffer.Height()); }
    Marl::Graphics::BufferedImage buffer;
};

std::wstring Text(int glyphs) {
    const std::wstring sample = L"\x3053\x3093\x306b\x3061\x306f\x3001Lanternmoth \x306e\x98a8\x8239\x3002";
    std::wstring text;
    while (static_cast<int>(text.size()) < glyphs) text += sample;
    text.resize(static_cast<std::size_t>(glyphs));
    return text;
}

// One balloon's full redraw: clear, lay out, reveal, draw.
void Frame(BufferOwner& owner, BoxLayout& box, int reveal, bool relayout) {
    owner.Clear();
    if (relayout) box.MarkNeedsLayout();
    box.UpdateLayout();
    box.Reveal(reveal);
    box.DrawItems();
}

}  // namespace

int main() {
    Marl::Graphics::FontDescription font(10, L"IPAGothic", 0xff202020u, Marl::Graphics::GlyphFormatGray8, false);

    BufferOwner owner;
    BoxLayout box;
    box.SetOwner(&owner);
    box.SetRect({8, 8, 464, 344});
    double start = ThreadSeconds();
    box.AddItem(std::make_unique<TextLayout>(font, Text(500)));
    double built = ThreadSeconds() - start;
    std::printf("500 glyphs rendered once: %.2f ms\n", built * 1000);

    const int frames = 300;
    start = ThreadSeconds();
    for (int i = 0; i < frames; ++i) Frame(owner, box, 500, true);
    std::printf("500-glyph balloon, layout + reveal + draw: %.3f ms a frame\n",
                (ThreadSeconds() - start) * 1000 / frames);
    start = ThreadSeconds();
    for (int i = 0; i < frames; ++i) Frame(owner, box, 500, false);
    std::printf("500-glyph balloon, reveal + draw: %.3f ms a frame\n", (ThreadSeconds() - start) * 1000 / frames);

    std::vector<std::unique_ptr<BufferOwner>> owners;
    std::vector<std::unique_ptr<BoxLayout>> boxes;
    for (int i = 0; i < 10; ++i) {
        owners.push_back(std::make_unique<BufferOwner>());
        boxes.push_back(std::make_unique<BoxLayout>());
        boxes.back()->SetOwner(owners.back().get());
        boxes.back()->SetRect({8, 8, 464, 344});
        boxes.back()->AddItem(std::make_unique<TextLayout>(font, Text(200)));
    }
    start = ThreadSeconds();
    for (int f = 0; f < 200; ++f)
        for (int i = 0; i < 10; ++i) Frame(*owners[i], *boxes[i], f + 1, false);
    std::printf("10 balloons typing one glyph a frame: %.3f ms a frame\n", (ThreadSeconds() - start) * 1000 / 200);
    return 0;
}
