/*
 * Runs a balloon order against a fake balloon, from reading its record to drawn pixels. Start
 * evaluates the order record and sets up the motion, image layers and text layers it names, Update
 * moves them on by a frame, and Draw paints into the fake's buffer, where single pixels are
 * compared. The balloon's scope must be current during Start and Update, which the fixture's
 * helpers see to. One order object is started several times in some tests, to show that nothing of
 * the earlier record is left.
 */
#include "Source/GameComponent/ScriptObject/BalloonOrderObject.h"
#include "Source/Interpreter/ScriptException.h"

#include <gtest/gtest.h>

#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/BalloonFake.h"
#include "tests/Source/GameComponent/ScriptObject/OrderOwnerFake.h"

using namespace Vorn::GameComponent;
using BalloonTest::FakeBalloon;
using Marl::Graphics::Vector2;

namespace {

// Opaque colours with alpha in the top byte. A cleared pixel is 0, so it differs from all three.
constexpr std::uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF;

// "talk" names a motion, an image layer and a text layer and also has text of its own. "after" has
// a motion that moves 2 to the right per frame, "nomotion" names no motion, and "narrow" uses a
// picture only half as wide as its motion's Width.
const char* const Orders = R"(<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = talk
BalloonName = "#bal00"
FuncNameMotion = "back"
FuncNameImageLayer = "dot"
FuncNameTextLayer = "second"
PosX = Width + 10
PosY = 5
BasePosX = 4
BasePosY = 2
PopupPosX = 3
PopupPosY = 1
Flip = H
NextBalloonList = after
TextAreaWidth = 16
TextAreaHeight = 8
</SET_CONFIG>
<SET_TEXT>
"Hi"
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = after
FuncNameMotion = "drift"
SoundNameBgm = "bgm.wav"
SoundLoop = 3
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = nomotion
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = narrow
FuncNameMotion = "half"
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_MOTION_REG>
<SET_CONFIG>
FuncName = back
ImageName = "strip.png"
Width = 8
Height = 4
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_BALLOON_MOTION_REG>
<FUNC_BALLOON_MOTION_REG>
<SET_CONFIG>
FuncName = drift
ImageName = "strip.png"
Width = 8
Height = 4
</SET_CONFIG>
<SET_PARAM>
0, 0, 2, 0, 1, "", ""
</SET_PARAM>
</FUNC_BALLOON_MOTION_REG>
<FUNC_BALLOON_MOTION_REG>
<SET_CONFIG>
FuncName = half
ImageName = "blue.png"
Width = 8
Height = 4
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_BALLOON_MOTION_REG>
<FUNC_BALLOON_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = dot
ImageName = "blue.png"
Width = 2
Height = 2
PosX = 1
PosY = 1
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_BALLOON_IMAGE_LAYER_REG>
<FUNC_TEXT_LAYER_REG>
<SET_CONFIG>
FuncName = second
Width = 16
Height = 8
</SET_CONFIG>
<SET_TEXT>
"Hello there"
</SET_TEXT>
</FUNC_TEXT_LAYER_REG>
)";

class BalloonOrder : public RecordTest::RecordFixture {
protected:
    BalloonOrder() : balloon(engine), order(balloon) {
        Load(Orders);
        // Two 4 by 4 cells side by side, red then green, which fill the 8 by 4 size of "back"
        // exactly.
        balloon.images[L"strip.png"] = OrderTest::StripImage(4, 4, {Red, Green});
        // Only 4 wide: more than the 2 by 2 layer "dot" needs, but short of the 8 that "half" asks
        // for.
        balloon.images[L"blue.png"] = OrderTest::FilledImage(4, 4, Blue);
    }
    void Start(const wchar_t* name) {
        // The size is published into the current scope and PosX = Width + 10 is looked up from
        // there, so the balloon's scope has to be pushed before the record is read.
        engine.PushScope(balloon.bal);
        order.SetRecord(&Record(name));
        order.Start();
        engine.PopScope();
    }
    void Frames(int n) {
        engine.PushScope(balloon.bal);
        for (int i = 0; i < n; ++i) order.Update();
        engine.PopScope();
    }

    // Declared before the order because members are constructed in this order and the order is
    // built on the balloon.
    FakeBalloon balloon;
    BalloonOrderObject order;
};

}  // namespace

TEST_F(BalloonOrder, StartReadsTheRecordAfterPublishingTheMotionSize) {
    EXPECT_EQ(order.PickNextBalloon(), L"");
    Start(L"talk");
    EXPECT_EQ(order.GetKind(), 8);
    EXPECT_EQ(order.Motion().GetKind(), 9);
    EXPECT_EQ(balloon.bal.FindLocal(L"Width").number, 8);
    EXPECT_EQ(balloon.bal.FindLocal(L"Height").number, 4);
    // PosX reads the Width just published.
    EXPECT_EQ(order.GetPosition(), (Vector2{18, 5}));
    EXPECT_EQ(order.GetPopupPos(), (Vector2{3, 1}));
    EXPECT_EQ(order.GetSize(), (Vector2{8, 4}));
    ASSERT_EQ(order.ImageLayers().size(), 1u);
    EXPECT_EQ(order.ImageLayers()[0]->GetKind(), 10);
    // The record's own text first, then the named layer.
    ASSERT_EQ(order.TextLayers().size(), 2u);
    // Compares addresses, so the layers must refer to the loaded records themselves.
    EXPECT_EQ(order.TextLayers()[0]->Record(), &Record(L"talk"));
    EXPECT_EQ(order.TextLayers()[1]->Record(), &Record(L"second"));
    EXPECT_GT(balloon.staleMarks, 0);
    EXPECT_EQ(order.PickNextBalloon(), L"after");
}

// Each start asks for the record's background sound with its loop count
// (the balloon has no such sound, so nothing plays).
TEST_F(BalloonOrder, TheBackgroundSoundTakesTheRecordsLoopCount) {
    // "talk" sets no SoundLoop and comes second, so its 0 also shows that the 3 of "after" does
    // not carry over.
    const struct {
        const wchar_t* name;
        int loops;
    } cases[] = {{L"after", 3}, {L"talk", 0}};
    for (const auto& c : cases) {
        Start(c.name);
        EXPECT_EQ(order.Sound().MainPlayer().LoopCount(), c.loops) << c.name;
    }
}

TEST_F(BalloonOrder, TheRectangleTakesTheBaseOffAndScales) {
    Start(L"talk");
    // The base (4, 2) is taken off the position (18, 5) first, giving (14, 3). Then position and
    // size are both scaled: at 0.5 that is (7, 1.5) with a size of 4 by 2.
    struct Case {
        double scale;
        LayoutRect rect;
    } cases[] = {
        {1.0, {14, 3, 8, 4}},
        {0.5, {7, 1.5, 4, 2}},
        {2.0, {28, 6, 16, 8}},
    };
    for (const Case& c : cases) {
        balloon.scale = c.scale;
        EXPECT_EQ(order.GetRect(), c.rect) << "scale " << c.scale;
    }
}

TEST_F(BalloonOrder, AMovingMotionDriftsTheOrderWhateverItsFlip) {
    Start(L"after");
    Frames(3);
    // The motion's step of 2 to the right is added once per update: 3 * 2 = 6.
    EXPECT_EQ(order.GetPosition(), (Vector2{6, 0}));
    EXPECT_EQ(order.GetFrameNum(), 3);
    // A restart drops the drift.
    Start(L"after");
    EXPECT_EQ(order.GetPosition(), (Vector2{0, 0}));
    EXPECT_EQ(order.GetFrameNum(), 0);
}

TEST_F(BalloonOrder, DrawsTheBackgroundThenTheLayers) {
    Start(L"talk");
    Frames(1);
    order.Draw();
    // The order's Flip H mirrors only when the balloon shows the buffer.
    EXPECT_EQ(balloon.PixelAt(0, 3), Red);
    EXPECT_EQ(balloon.PixelAt(7, 3), Green);
    // The image layer at (1, 1) over it.
    EXPECT_EQ(balloon.PixelAt(1, 1), Blue);
    EXPECT_EQ(balloon.PixelAt(2, 2), Blue);
    // The layer is 2 by 2 and covers only 1 and 2 on both axes, so the background shows again at
    // (3, 3). The order's position of (18, 5) plays no part in where it draws in the buffer.
    EXPECT_EQ(balloon.PixelAt(3, 3), Red);
}

// A background narrower than its Width used to leave the old picture, text
// included, in the part it does not cover.
TEST_F(BalloonOrder, ABackgroundShortOfItsSizeClearsWhatItLeaves) {
    Start(L"talk");
    Frames(1);
    order.Draw();
    // Makes sure that the old picture is really there; otherwise the zeros below would prove
    // nothing.
    ASSERT_EQ(balloon.PixelAt(6, 1), Green);
    Start(L"narrow");
    Frames(1);
    order.Draw();
    // The blue picture covers x 0 to 3. From 4 to 7 the green of the previous order must be gone.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(balloon.PixelAt(x, 1), x < 4 ? Blue : 0u) << "x " << x;
}

TEST_F(BalloonOrder, AMissingMotionIsFatal) {
    // Caught by hand because the message is checked as well as the type. It is Japanese for "does
    // not exist."
    try {
        Start(L"nomotion");
        FAIL() << "no fatal error";
    } catch (const Vorn::Interpreter::ScriptException& error) {
        EXPECT_EQ(error.Message(), L"は存在しません。");
    }
}

TEST_F(BalloonOrder, TextLayersTypeUntilDoneOrFinished) {
    Start(L"talk");
    EXPECT_FALSE(order.TextLayersDone());
    order.FinishTextLayers();
    EXPECT_TRUE(order.TextLayersDone());
    Start(L"after");
    // Starting "after" also has to drop the layers that "talk" left behind.
    EXPECT_TRUE(order.TextLayersDone());  // no text layers at all
}

TEST_F(BalloonOrder, FrameNumSeeksTheMotionAndLayersAtTheirNextUpdate) {
    Start(L"talk");
    // The frame number changes at once, but the motion and layers only note the target. The seek
    // is carried out by the next update, which sets the target back to -1.
    order.SetFrameNum(7);
    EXPECT_EQ(order.GetFrameNum(), 7);
    EXPECT_EQ(order.Motion().Animation().SeekTarget(), 7);
    EXPECT_EQ(order.ImageLayers()[0]->Animation().SeekTarget(), 7);
    Frames(1);
    EXPECT_EQ(order.Motion().Animation().SeekTarget(), -1);
}

TEST_F(BalloonOrder, HoverGivesTheArrowAndPointsAreUnscaled) {
    Start(L"talk");
    // Cleared so that the arrow found below must come from the hover call.
    balloon.cursor = nullptr;
    EXPECT_FALSE(order.HoverAt({5, 5}));
    EXPECT_EQ(balloon.cursor, Marl::Gui::ArrowCursor());
    // No size: nothing is pressed and nothing divides by zero, but a
    // release still reaches the shown text so that no link stays pressed.
    balloon.effectiveScale = 0.0;
    EXPECT_FALSE(order.PressAt({5, 5}));
    EXPECT_TRUE(order.ReleaseAt({5, 5}));
}

TEST_F(BalloonOrder, MutingReachesTheMotionAndLayers) {
    Start(L"talk");
    // Muting is passed on to the parts that already exist, not just stored in the order.
    order.Mute();
    EXPECT_TRUE(order.Motion().IsMuted());
    EXPECT_TRUE(order.ImageLayers()[0]->IsMuted());
    order.Unmute();
    EXPECT_FALSE(order.Motion().IsMuted());
    EXPECT_FALSE(order.ImageLayers()[0]->IsMuted());
}
