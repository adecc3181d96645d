// Cost per frame of a balloon's text: a 500-glyph balloon laid out, revealed
// and drawn in full, and ten balloons typing one glyph a frame at once.
// Goals, out of the 6.7 ms a frame that 255 characters have in all (20% of
// a core at 30 frames a second): a full redraw of the large balloon, which
// happens when its text changes, within that whole budget; ten balloons
// typing at once within a tenth of it.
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

using BenchTime::SecondsPerCall;

namespace {

// Gives the layout a 480 by 360 buffer in memory to draw into and answers the other callbacks with
// nothing, so the owner adds no window or link work to the timings.
class BufferOwner : public BalloonTextOwner {
public:
    BufferOwner() : buffer(480, 360) {}
    Marl::Graphics::PaintDevice* GetTextBuffer() override { return &buffer; }
    void MarkContentStale() override {}
    void ShowLinkCursor() override {}
    Marl::Graphics::Vector2 CursorInContent() const override { return {}; }
    Vorn::Interpreter::ScriptEngine* LinkEngine() override { return nullptr; }
    // Counts on four bytes a pixel and on rows that follow each other without gaps.
    void Clear() { std::memset(buffer.Pixels(), 0, sizeof(std::uint32_t) * buffer.Width() * buffer.Height()); }
    Marl::Graphics::BufferedImage buffer;
};

std::wstring Text(int glyphs) {
    const std::wstring sample = L"\x3053\x3093\x306b\x3061\x306f\x3001Lanternmoth \x306e\x98a8\x8239\x3002";
    std::wstring text;
    while (static_cast<int>(text.size()) < glyphs) text += sample;
    // Whole samples overshoot: 500 glyphs take 23 copies of 22 characters, which is 506, cut back
    // to 500.
    text.resize(static_cast<std::size_t>(glyphs));
    return text;
}

// One balloon's full redraw: clear, lay out, reveal, draw.
void Frame(BufferOwner& owner, BoxLayout& box, int reveal, bool relayout) {
    owner.Clear();
    // This mark is the only difference between the two 500-glyph timings; UpdateLayout is called
    // in both.
    if (relayout) box.MarkNeedsLayout();
    box.UpdateLayout();
    box.Reveal(reveal);
    box.DrawItems();
}

void Row(const char* name, double seconds, double goal) {
    std::printf("%-44s %7.3f ms (goal at most %.2f): %s\n", name, seconds * 1000, goal * 1000,
                seconds <= goal ? "met" : "NOT met");
}

}  // namespace

int main() {
    Marl::Graphics::FontDescription font(10, L"IPAGothic", 0xff202020u, Marl::Graphics::GlyphFormatGray8, false);
    const double frameBudget = 0.2 / 30;

    const double built = SecondsPerCall([&] { TextLayout layout(font, Text(500)); }, 3, 0.2);
    std::printf("%-44s %7.3f ms\n", "500 glyphs rendered once", built * 1000);

    BufferOwner owner;
    BoxLayout box;
    box.SetOwner(&owner);
    box.SetRect({8, 8, 464, 344});
    box.AddItem(std::make_unique<TextLayout>(font, Text(500)));
    Row("500-glyph balloon, layout + reveal + draw", SecondsPerCall([&] { Frame(owner, box, 500, true); }),
        frameBudget);
    Row("500-glyph balloon, reveal + draw", SecondsPerCall([&] { Frame(owner, box, 500, false); }), frameBudget);

    std::vector<std::unique_ptr<BufferOwner>> owners;
    std::vector<std::unique_ptr<BoxLayout>> boxes;
    for (int i = 0; i < 10; ++i) {
        owners.push_back(std::make_unique<BufferOwner>());
        boxes.push_back(std::make_unique<BoxLayout>());
        boxes.back()->SetOwner(owners.back().get());
        boxes.back()->SetRect({8, 8, 464, 344});
        boxes.back()->AddItem(std::make_unique<TextLayout>(font, Text(200)));
    }
    // Each frame reveals one glyph more, over and over.
    int revealed = 0;
    Row("10 balloons typing one glyph a frame", SecondsPerCall([&] {
            revealed = revealed % 200 + 1;
            for (int i = 0; i < 10; ++i) Frame(*owners[i], *boxes[i], revealed, false);
        }),
        frameBudget / 10);
    return 0;
}
