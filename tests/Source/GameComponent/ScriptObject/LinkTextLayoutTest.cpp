/*
 * Checks how a link inside a text box reacts to the pointer: hovering, pressing, releasing and the
 * look drawn for each state. Events go to the box, which passes them to the link, and the fake
 * owner supplies the cursor, the engine that runs the link's code and the pixels that are read
 * back. The box has to be laid out and its glyphs revealed before the link can react.
 */
#include "Source/GameComponent/ScriptObject/LinkTextLayout.h"

#include <gtest/gtest.h>

#include <memory>

#include "Source/GameComponent/ScriptObject/BoxLayout.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/ScriptLexer.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/BalloonTextFixture.h"

using namespace Vorn::GameComponent;
using BalloonTextTest::FakeOwner;
using BalloonTextTest::PlainFont;
using BalloonTextTest::SolidGlyphs;

namespace {

constexpr std::uint32_t Normal = 0xff0077ccu;
constexpr std::uint32_t Hover = 0xff00bbccu;
constexpr std::uint32_t Pressed = 0xff00ffddu;

// "ab cd" in 10 x 10 cells, after a plain run "x" so the link starts at x = 10;
// the blank at 30 is a gap inside the link's rectangle.
class LinkTextLayoutTest : public RecordTest::RecordFixture {
protected:
    // The box takes over the link, so `link` is only a borrowed pointer for the tests. The token
    // "missing" stands for no known name, which makes running the code visible as an exception.
    LinkTextLayoutTest() : owner(80, 10) {
        owner.engine = &engine;
        box.SetOwner(&owner);
        box.SetRect({0, 0, 80, 10});
        box.AddItem(BalloonTextTest::Run(L"x", 10, 10));
        auto made = std::make_unique<LinkTextLayout>(PlainFont(Normal), PlainFont(Hover), PlainFont(Pressed),
                                                     Vorn::Script::ScriptLexer::Tokenize(L"missing"), L"ab cd",
                                                     SolidGlyphs(L"ab cd", 10, 10));
        link = made.get();
        box.AddItem(std::move(made));
        box.UpdateLayout();
        box.Reveal(100);
    }

    // Redraws first, then reads the middle of the "a", whose cell spans x from 10 to 20; its
    // colour tells which font was used.
    std::uint32_t DrawnLook() {
        box.DrawItems();
        return owner.Pixel(15, 5);
    }

    FakeOwner owner;
    BoxLayout box;
    LinkTextLayout* link = nullptr;
};

}  // namespace

TEST_F(LinkTextLayoutTest, HoverOnAGlyphUntilThePointerLeavesTheRun) {
    // Five cells of 10, the blank included, reach from x = 10 to 60.
    EXPECT_EQ(link->GetRect(), (LayoutRect{10, 0, 50, 10}));
    EXPECT_FALSE(box.HoverAt({5, 5}));
    EXPECT_EQ(DrawnLook(), Normal);
    EXPECT_TRUE(box.HoverAt({15, 5}));
    EXPECT_TRUE(link->IsHovered());
    EXPECT_EQ(owner.handCursors, 1);
    EXPECT_EQ(DrawnLook(), Hover);

    owner.cursor = {15, 9.5};
    // Hover ends in the layout update, which compares the owner's cursor with the link. At 65 the
    // pointer is past the end at 60, and the lost hover asks for one redraw.
    box.UpdateLayout();
    EXPECT_TRUE(link->IsHovered());
    int marks = owner.staleMarks;
    owner.cursor = {65, 5};
    box.UpdateLayout();
    EXPECT_FALSE(link->IsHovered());
    EXPECT_EQ(owner.staleMarks, marks + 1);
    EXPECT_EQ(DrawnLook(), Normal);
}

TEST_F(LinkTextLayoutTest, PressRunsTheCodeAndReleaseAnywhereEndsIt) {
    EXPECT_THROW(box.PressAt({15, 5}), Vorn::Interpreter::ScriptException) << "the code names nothing, so running it is fatal";
    // Ends the press that the exception cut short, so the next steps start from a released link.
    link->ReleaseAt({});
    link->SetVisible(false);
    // Returns false instead of throwing, so a hidden link does not run its code.
    EXPECT_FALSE(box.PressAt({15, 5}));
    link->SetVisible(true);

    owner.engine = nullptr;  // a view that runs no link code
    EXPECT_TRUE(box.PressAt({15, 5}));
    EXPECT_TRUE(link->IsPressed());
    EXPECT_EQ(DrawnLook(), Pressed);
    EXPECT_TRUE(box.HoverAt({15, 5}));
    EXPECT_EQ(DrawnLook(), Pressed) << "pressed wins over hovered";
    // The point lies far outside the 80 x 10 box, yet the release must arrive, or the link would
    // stay pressed. Hover is untouched by it.
    EXPECT_TRUE(box.ReleaseAt({500, 500}));
    EXPECT_FALSE(link->IsPressed());
    EXPECT_EQ(DrawnLook(), Hover);
}

TEST_F(LinkTextLayoutTest, HiddenGlyphsDoNotReact) {
    // Reveal sets the number of shown glyphs and does not add to it: only the "x" before the link
    // stays.
    box.Reveal(1);
    EXPECT_FALSE(box.HoverAt({15, 5}));
    EXPECT_FALSE(box.PressAt({15, 5}));
}

TEST(LinkTextLayoutEmptyTest, AnEmptyLinkNeverReacts) {
    FakeOwner owner(80, 10);
    BoxLayout box;
    box.SetOwner(&owner);
    box.SetRect({0, 0, 80, 10});
    // This code would run without an error, so the false results below come from the missing
    // glyphs.
    auto made = std::make_unique<LinkTextLayout>(PlainFont(Normal), PlainFont(Hover), PlainFont(Pressed),
                                                 Vorn::Script::ScriptLexer::Tokenize(L"1"), L"",
                                                 SolidGlyphs(L"", 10, 10));
    LinkTextLayout* link = made.get();
    box.AddItem(std::move(made));
    box.UpdateLayout();
    box.Reveal(10);
    EXPECT_EQ(box.CountGlyphs(), 0);
    EXPECT_FALSE(box.HoverAt({0, 0}));
    EXPECT_FALSE(box.PressAt({0, 0}));
    EXPECT_FALSE(link->IsHovered());
    EXPECT_EQ(link->GetOwner(), &owner);
}
