#include <gtest/gtest.h>

#include "Source/GameComponent/ScriptObject/MotionObject.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/OrderOwnerFake.h"

using namespace Vorn::GameComponent;
using Marl::Graphics::Rect;
using Marl::Graphics::Vector2;
using OrderTest::FakeCharacter;

namespace {

constexpr std::uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF;

const char* const Motions = R"(<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = whole
ImageName = "cells.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = second
ImageName = "cells.png"
Width = 4
Height = 4
</SET_CONFIG>
<SET_PARAM>
4, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = swap
ImageName = "cells.png"
Width = 4
Height = 4
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
0, 0, 0, 0, 1, "blue.png", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = wide
ImageName = "red.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = clipped
ImageName = "blue.png"
Width = 8
Height = 4
Flip = H
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = missing
ImageName = "none.png"
Width = 6
Height = 6
</SET_CONFIG>
<SET_PARAM>
0, 0, 3, 0, 1, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = bare
ImageName = "cells.png"
</SET_CONFIG>
</FUNC_MOTION_REG>
)";

class Motion : public RecordTest::RecordFixture {
protected:
    Motion() : character(engine, obj) {
        Load(Motions);
        character.images[L"cells.png"] = OrderTest::StripImage(4, 4, {Red, Green});
        character.images[L"blue.png"] = OrderTest::FilledImage(4, 4, Blue);
        character.images[L"red.png"] = OrderTest::FilledImage(8, 4, Red);
    }
    // Started, one frame updated and drawn.
    void Run(MotionObject& motion, const wchar_t* name) {
        motion.SetRecord(&Record(name));
        motion.Start();
        motion.Update();
        motion.Draw();
    }
    FakeCharacter character;
};

}  // namespace

TEST_F(Motion, ZeroSizeShowsTheWholeImageAndASourceLeftPicksACell) {
    MotionObject motion(character);
    Run(motion, L"whole");
    EXPECT_EQ(motion.GetSize(), (Vector2{8, 4}));
    EXPECT_EQ(obj.FindLocal(L"Width").kind, Vorn::Interpreter::INVALID);  // published in "motion", not "obj"
    EXPECT_EQ(character.PixelAt(1, 1), Red);
    EXPECT_EQ(character.PixelAt(6, 1), Green);

    MotionObject second(character);
    Run(second, L"second");
    EXPECT_EQ(second.GetSourceOrigin(), (Vector2{4, 0}));
    EXPECT_EQ(character.PixelAt(1, 1), Green);
    EXPECT_EQ(character.Objects().Find(L"second"), &second);
}

TEST_F(Motion, AParamImageNameReplacesTheImageForItsFrameOnly) {
    MotionObject motion(character);
    motion.SetRecord(&Record(L"swap"));
    motion.Start();
    std::uint32_t seen[3];
    for (std::uint32_t& pixel : seen) {
        motion.Update();
        motion.Draw();
        pixel = character.PixelAt(1, 1);
    }
    EXPECT_EQ(seen[0], Red);
    EXPECT_EQ(seen[1], Blue);
    EXPECT_EQ(seen[2], Red);
}

TEST_F(Motion, ThePictureIsStaleOnlyWhenImageOrRectangleChange) {
    MotionObject motion(character);
    motion.SetRecord(&Record(L"whole"));
    motion.Start();
    motion.Update();
    int marks = character.staleMarks;
    for (int i = 0; i < 5; ++i) motion.Update();
    EXPECT_EQ(character.staleMarks, marks);

    MotionObject swap(character);
    swap.SetRecord(&Record(L"swap"));
    swap.Start();
    marks = character.staleMarks;
    for (int i = 0; i < 4; ++i) swap.Update();
    EXPECT_EQ(character.staleMarks, marks + 4);
}

// The picture cut short by the image's edge used to leave the previous
// motion's pixels in the rest of Width x Height.
TEST_F(Motion, AClippedPictureClearsTheRestOfItsSize) {
    MotionObject wide(character);
    Run(wide, L"wide");
    ASSERT_EQ(character.PixelAt(6, 1), Red);

    MotionObject clipped(character);
    Run(clipped, L"clipped");
    EXPECT_EQ(clipped.GetSize(), (Vector2{8, 4}));
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(character.PixelAt(x, 2), x < 4 ? Blue : 0u) << "x " << x;
    }
    // Outside Width x Height nothing is touched.
    EXPECT_EQ(character.PixelAt(8, 0), 0u);
}

TEST_F(Motion, AMissingImageOrNoParamLineDrawsNothingAndDoesNotFail) {
    MotionObject wide(character);
    Run(wide, L"wide");
    MotionObject missing(character);
    Run(missing, L"missing");
    EXPECT_EQ(missing.GetSize(), (Vector2{6, 6}));
    EXPECT_EQ(missing.GetStep(), (Vector2{3, 0}));
    EXPECT_EQ(character.PixelAt(2, 2), 0u);  // cleared, not left red

    MotionObject bare(character);
    Run(bare, L"bare");
    bare.Update();
    EXPECT_EQ(bare.GetStep(), (Vector2{0, 0}));

    MotionObject unstarted(character);
    unstarted.Update();
    unstarted.Draw();
    EXPECT_EQ(unstarted.CachedImage(), nullptr);
}
