/*
 * Drives BalloonObject frame by frame under a root node, beside a fake character that supplies
 * pictures and a position. ShowOrder starts a record, queues a reset transition and leaves the
 * balloon busy until its transitions and typing are done; that state decides whether a further
 * call starts, waits or is lost. The later tests check what follows from a running order: its
 * rectangle, hit test, window pixels and link. The frame counts matter, since a balloon falls
 * idle, restarts or chains on a particular frame.
 */
#include "Source/GameComponent/BalloonObject.h"

#include <gtest/gtest.h>

#include <string>

#include "Framework/Graphics/PixelPrimitives.h"
#include "Source/Builtins/BuiltinFamilies.h"
#include "Source/GameComponent/BalloonManager.h"
#include "Source/GameComponent/ScriptObject/LinkTextLayout.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "support/FakeSystemActions.h"
#include "tests/Source/GameComponent/BalloonOwnerFake.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/OrderOwnerFake.h"

using namespace Vorn::GameComponent;
using BalloonTest::FakeSpeaker;

namespace {

constexpr std::uint32_t White = 0xFFFFFFFF, Blue = 0xFF0000FF;

// The count runs on for the whole process, so a test compares it before and after a click and not
// with a fixed number.
int linkClicks = 0;
Vorn::Interpreter::Value* BalloonLinkClicked(Vorn::Interpreter::ScriptEngine& engine) {
    return engine.MakeNumValue(++linkClicks);
}

// "typing" and its kin type a long text slowly, so a balloon that starts
// them stays busy; "quiet" has no text and chains to "after".
const char* const Balloons = R"(<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = typing
FuncNameMotion = "paper"
CallType = NORMAL
TextAreaWidth = 120
TextAreaHeight = 48
</SET_CONFIG>
<SET_TEXT>
"a long text that takes many frames to type"
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = normal
FuncNameMotion = "paper"
CallType = NORMAL
TextAreaWidth = 120
TextAreaHeight = 48
</SET_CONFIG>
<SET_TEXT>
"a long text that takes many frames to type"
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = wait
FuncNameMotion = "paper"
CallType = WAIT
TextAreaWidth = 120
TextAreaHeight = 48
</SET_CONFIG>
<SET_TEXT>
"a long text that takes many frames to type"
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = wait2
FuncNameMotion = "paper"
CallType = WAIT
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = force
FuncNameMotion = "paper"
CallType = FORCE
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = quiet
FuncNameMotion = "paper"
NextBalloonList = after
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = after
FuncNameMotion = "paper"
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = placed
FuncNameMotion = "paper"
PosX = 30
PosY = 10
BasePosX = 10
BasePosY = 4
PopupPosX = 20
PopupPosY = 8
FlagFollowChara = follow
TextAreaWidth = 120
TextAreaHeight = 48
</SET_CONFIG>
<SET_TEXT>
"a long text that takes many frames to type"
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = edge
FuncNameMotion = "edgeMotion"
Flip = flip
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = talk
FuncNameMotion = "paper"
PosX = 20
PosY = -30
FlagFollowChara = 1
TextAreaWidth = 120
TextAreaHeight = 48
</SET_CONFIG>
<SET_TEXT>
"Hello, balloon!"
LinkText(BalloonLinkClicked(), "GO")
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_MOTION_REG>
<SET_CONFIG>
FuncName = paper
ImageName = "paper.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_BALLOON_MOTION_REG>
<FUNC_BALLOON_MOTION_REG>
<SET_CONFIG>
FuncName = edgeMotion
ImageName = "edge.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_BALLOON_MOTION_REG>
)";

// An 8 x 4 picture opaque only in its last column.
std::shared_ptr<Marl::Graphics::Image32> LastColumnImage() {
    // Being lopsided, the picture shows at once whether it was mirrored: the blue column sits at x
    // 7 as it is and at x 0 when flipped.
    auto image = std::make_shared<Marl::Graphics::Image32>(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) image->Pixels()[y * 8 + x] = x == 7 ? Blue : 0u;
    image->Buffer()->Premultiply();
    return image;
}

class Balloon : public RecordTest::RecordFixture {
protected:
    // The definitions call BalloonLinkClicked by name, so it is registered along with the standard
    // families before the first fixture loads them.
    static void SetUpTestSuite() {
        Vorn::Builtins::RegisterBuiltinFamilies();
        Vorn::Interpreter::RegisterBuiltin(L"BalloonLinkClicked", BalloonLinkClicked);
    }

    Balloon() : speaker(engine, root) {
        try {
            Load(Balloons);
        } catch (const RecordTest::FatalShown& shown) {
            ADD_FAILURE() << shown.message;
        }
        speaker.images[L"paper.png"] = OrderTest::FilledImage(120, 48, White);
        speaker.images[L"edge.png"] = LastColumnImage();
        // The following cases of the placement test add this corner, (100, 200), to the balloon's
        // own offset.
        speaker.node->SetRect(100, 200, 40, 40);
        // The records name flip and follow in Flip and FlagFollowChara, so a test changes a
        // balloon's behaviour by setting these numbers before it shows the order.
        obj.SetNumber(L"flip", 0);
        obj.SetNumber(L"follow", 0);
    }

    // The root owns the balloon, so nobody deletes it here. Balloons made in a loop all stay in
    // the tree until the test ends.
    BalloonObject& Make() { return *new BalloonObject(&root, speaker); }
    bool Runs(BalloonObject& balloon, const wchar_t* name) { return balloon.Order().Record() == &Record(name); }
    // A busy balloon: typing, its reset transition still queued.
    BalloonObject& Busy() {
        BalloonObject& balloon = Make();
        balloon.ShowOrder(L"typing");
        EXPECT_FALSE(balloon.IsIdle());
        return balloon;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            root.UpdateLogic();
            root.UpdateMotion();
            root.UpdateEvents();
            root.Render();
        }
    }

    GameObject root;
    FakeSpeaker speaker;
};

}  // namespace

// While busy, NORMAL is dropped, WAIT is put aside and FORCE takes over. When idle, all three
// start at once and nothing is left pending.
TEST_F(Balloon, CallTypeDecidesOnlyWhileBusy) {
    struct Case {
        const wchar_t* name;
        bool busy;
        bool starts;
        const wchar_t* pending;
    } cases[] = {
        {L"normal", true, false, L""}, {L"wait", true, false, L"wait"}, {L"force", true, true, L""},
        {L"normal", false, true, L""}, {L"wait", false, true, L""},     {L"force", false, true, L""},
    };
    for (const Case& c : cases) {
        BalloonObject& balloon = c.busy ? Busy() : Make();
        balloon.ShowOrder(c.name);
        EXPECT_EQ(Runs(balloon, c.name), c.starts) << c.name << (c.busy ? " busy" : " idle");
        EXPECT_EQ(Runs(balloon, L"typing"), c.busy && !c.starts) << c.name;
        EXPECT_EQ(balloon.PendingOrder(), c.pending) << c.name << (c.busy ? " busy" : " idle");
    }
}

// There is one waiting slot and no queue: wait2 overwrites wait. The NORMAL call empties the slot
// even though it does not start itself, so typing goes on with nothing behind it.
TEST_F(Balloon, OnlyTheLastWaitIsKeptAndANormalCallDropsIt) {
    BalloonObject& balloon = Busy();
    balloon.ShowOrder(L"wait");
    balloon.ShowOrder(L"wait2");
    EXPECT_EQ(balloon.PendingOrder(), L"wait2");
    balloon.ShowOrder(L"normal");
    EXPECT_EQ(balloon.PendingOrder(), L"");
    EXPECT_TRUE(Runs(balloon, L"typing"));
}

TEST_F(Balloon, AWaitingOrderStartsWhenTheBalloonFallsIdleAndStaysPending) {
    BalloonObject& balloon = Busy();
    balloon.ShowOrder(L"wait2");
    balloon.Terminate();
    EXPECT_TRUE(balloon.IsIdle());
    // Terminate only makes the balloon idle; the waiting order starts in the next frame.
    Frames(1);
    EXPECT_TRUE(Runs(balloon, L"wait2"));
    EXPECT_EQ(balloon.PendingOrder(), L"wait2");
    // Without text it is idle once its reset transition is done, and starts again.
    Frames(1);
    EXPECT_TRUE(balloon.IsIdle());
    // The record is the same after a restart, so the frame number falling below its earlier value
    // is what proves that the order began anew.
    int frame = balloon.GetFrameNum();
    Frames(1);
    EXPECT_TRUE(Runs(balloon, L"wait2"));
    EXPECT_FALSE(balloon.IsIdle());
    EXPECT_LT(balloon.GetFrameNum(), frame);
}

TEST_F(Balloon, ForceResetsTheTransitionsAndReplacesTheText) {
    BalloonObject& balloon = Busy();
    balloon.PushTransition(BalloonTransition::Opening(10, 10));
    // The two are the reset transition of typing and the opening just pushed. FORCE throws both
    // away and queues its own reset, which leaves one; its record has no text, so the layers are
    // gone too.
    EXPECT_EQ(balloon.Transitions().Size(), 2);
    balloon.ShowOrder(L"force");
    EXPECT_TRUE(Runs(balloon, L"force"));
    EXPECT_EQ(balloon.Transitions().Size(), 1);
    EXPECT_TRUE(balloon.Order().TextLayers().empty());
}

// The record quiet has no text, so only the reset transition keeps it busy. Its NextBalloonList
// names after, which starts in the first frame that finds the balloon idle.
TEST_F(Balloon, AnIdleBalloonChainsByNextBalloonList) {
    BalloonObject& balloon = Make();
    balloon.ShowOrder(L"quiet");
    Frames(2);  // the reset transition
    EXPECT_TRUE(balloon.IsIdle());
    Frames(1);
    EXPECT_TRUE(Runs(balloon, L"after"));
}

// Being open and being active are separate states, and the balloon shows only with both.
// Deactivating hides it but remembers that it was opened, so Activate brings it back; after Close
// there is nothing to bring back. A call made while deactivated is not stored for later.
TEST_F(Balloon, ADeactivatedBalloonLosesCallsAndOpensOnlyWhenActivated) {
    BalloonObject& balloon = Make();
    balloon.Deactivate();
    balloon.ShowOrder(L"typing");
    EXPECT_EQ(balloon.Order().Record(), nullptr);
    balloon.Open();
    balloon.Deactivate();
    EXPECT_FALSE(balloon.IsShown());
    balloon.Activate();
    EXPECT_TRUE(balloon.IsShown());
    balloon.Close();
    balloon.Activate();
    EXPECT_FALSE(balloon.IsShown());
}

// At scale 1 the corner is the position less the base: 30 - 10 = 20 and 10 - 4 = 6. The scale
// multiplies that offset and the size, but not the character's corner: at scale 2 while following,
// x is 100 + 20 * 2 = 140 and y is 200 + 6 * 2 = 212.
TEST_F(Balloon, PlacementTakesTheBaseOffScalesAndFollowsTheCharacter) {
    struct Case {
        bool follow;
        double scale;
        ObjectRect expected;
    } cases[] = {
        {false, 1.0, {20, 6, 120, 48}},
        {false, 0.5, {10, 3, 60, 24}},
        {false, 2.0, {40, 12, 240, 96}},
        {true, 1.0, {120, 206, 120, 48}},
        {true, 0.5, {110, 203, 60, 24}},
        {true, 2.0, {140, 212, 240, 96}},
    };
    for (const Case& c : cases) {
        obj.SetNumber(L"follow", c.follow ? 1 : 0);
        BalloonObject& balloon = Make();
        balloon.SetScale(c.scale);
        balloon.ShowOrder(L"placed");
        Frames(2);  // past the reset transition; still typing
        ObjectRect r = balloon.GetRect();
        EXPECT_DOUBLE_EQ(r.x, c.expected.x) << c.follow << " " << c.scale;
        EXPECT_DOUBLE_EQ(r.y, c.expected.y) << c.follow << " " << c.scale;
        EXPECT_DOUBLE_EQ(r.width, c.expected.width) << c.follow << " " << c.scale;
        EXPECT_DOUBLE_EQ(r.height, c.expected.height) << c.follow << " " << c.scale;

        // A tenth into an opening it grows out of its popup point (20, 8).
        balloon.PushTransition(BalloonTransition::Opening(10, 100));
        Frames(1);
        r = balloon.GetRect();
        // Nine tenths of the scaled popup offset remain. At scale 2 without following, x is 40 +
        // 20 * 2 * 0.9 = 76 and the width is 240 * 0.1 = 24. The width is compared with a
        // tolerance, since 0.1 has no exact binary form.
        EXPECT_DOUBLE_EQ(r.x, c.expected.x + 20 * c.scale * 0.9) << c.follow << " " << c.scale;
        EXPECT_DOUBLE_EQ(r.y, c.expected.y + 8 * c.scale * 0.9) << c.follow << " " << c.scale;
        EXPECT_NEAR(r.width, c.expected.width * 0.1, 1e-9) << c.follow << " " << c.scale;
        EXPECT_DOUBLE_EQ(balloon.EffectiveScale(), c.scale * 0.1);
    }
}

// The hit test mirrored as width - x, one column off the mirrored picture.
TEST_F(Balloon, TheHitTestReadsThePixelShownAtTheFlippedEdges) {
    // The flipped picture is read at width - 1 - x, divided by the scale. At scale 2 the width is
    // 16: x 0 gives 15 and x 1 gives 14, both source column 7, which is opaque; x 2 gives 13,
    // column 6, which is clear.
    struct Case {
        int flip;
        double scale;
        int x;
        bool transparent;
    } cases[] = {
        {0, 1.0, 0, true}, {0, 1.0, 7, false}, {1, 1.0, 0, false}, {1, 1.0, 7, true},
        {1, 2.0, 0, false}, {1, 2.0, 1, false}, {1, 2.0, 2, true}, {1, 2.0, 15, true},
    };
    for (const Case& c : cases) {
        obj.SetNumber(L"flip", c.flip);
        BalloonObject& balloon = Make();
        balloon.SetScale(c.scale);
        balloon.ShowOrder(L"edge");
        balloon.Terminate();  // no transition: the whole picture shows
        balloon.Order().Update();
        balloon.Order().Draw();
        EXPECT_EQ(balloon.IsTransparentAt({c.x, 1}), c.transparent)
            << "flip " << c.flip << " scale " << c.scale << " x " << c.x;
    }
}

TEST_F(Balloon, ABalloonWithoutSizeIsTransparent) {
    BalloonObject& balloon = Make();
    // Without the Terminate of the test before, the reset transition is still in force. Column 7
    // would be opaque at full size, so the size alone makes it transparent.
    balloon.ShowOrder(L"edge");
    balloon.Order().Update();
    balloon.Order().Draw();
    // The reset transition's size is 0.
    EXPECT_TRUE(balloon.IsTransparentAt({7, 1}));
}

TEST_F(Balloon, ABalloonBesideItsCharacterTypesItsTextAndItsLinkAnswers) {
    TestSupport::FakeSystemActions actions;  // the button is up, whatever else clicks
    BalloonManager manager(&engine, [this](const std::wstring&) -> ManagedBalloon* { return &Make(); });
    manager.CreateNamedBalloons();
    auto* balloon = static_cast<BalloonObject*>(manager.Single(L""));
    ASSERT_NE(balloon, nullptr);
    manager.QueueBalloonCall(L"talk");
    manager.FlushBalloonCalls();
    manager.OpenBalloon(L"", 100, 100);
    Frames(3);
    EXPECT_TRUE(balloon->IsOpened());
    EXPECT_TRUE(balloon->IsShown());
    // The character's corner plus the order's PosX 20 and PosY -30: 100 + 20 = 120 and 200 - 30 =
    // 170. The 100 and 100 given to OpenBalloon play no part in it.
    EXPECT_EQ(balloon->GetPosition(), (Marl::Graphics::Vector2{120, 170}));
    ASSERT_NE(balloon->GetWindowDevice(), nullptr);

    auto ink = [&] {
        Marl::Graphics::PaintDevice* device = balloon->GetWindowDevice();
        int n = 0;
        for (int y = 0; y < device->Height(); ++y) {
            for (int x = 0; x < device->Width(); ++x) {
                std::uint32_t p = Marl::Graphics::ReadPixel(device->DrawingSurface(), {x, y});
                // Counts visible pixels whose low byte, the blue one, is under 0x80. White paper
                // has 0xff there, so only dark text is counted.
                n += (p >> 24) != 0 && (p & 0xff) < 0x80;
            }
        }
        return n;
    };
    int early = ink();
    Frames(40);
    int later = ink();
    EXPECT_GT(later, early);

    TextLayerObject& layer = *balloon->Order().TextLayers()[0];
    LinkTextLayout* link = nullptr;
    for (int i = 0; layer.Box().ItemAt(i) != nullptr; ++i) {
        if (auto* found = dynamic_cast<LinkTextLayout*>(layer.Box().ItemAt(i))) link = found;
    }
    ASSERT_NE(link, nullptr);
    LayoutRect r = link->GetRect();
    ViewEvent at;
    at.x = static_cast<int>(r.x + 2);
    at.y = static_cast<int>(r.y + r.height / 2);
    balloon->OnCursorEnter(balloon, at);
    EXPECT_EQ(balloon->GetCursor(), Marl::Gui::HandCursor());
    EXPECT_TRUE(link->IsHovered());

    int clicks = linkClicks;
    // One press runs the link's script call and also raises the character. The link counts as
    // pressed from here until the button is seen up.
    balloon->OnLeftDown(balloon, at);
    EXPECT_EQ(linkClicks, clicks + 1);
    EXPECT_EQ(speaker.raises, 1);
    EXPECT_TRUE(link->IsPressed());
    // Released outside: the next motion pass sees the button up. The balloon
    // must still be busy for that pass to run, so keep it opening.
    balloon->PushTransition(BalloonTransition::Opening(1, 1));
    actions.buttonDown = true;
    Frames(1);
    EXPECT_TRUE(balloon->IsPressed()) << "a held button keeps the press";
    actions.buttonDown = false;
    Frames(1);
    EXPECT_FALSE(balloon->IsPressed());
    EXPECT_FALSE(link->IsPressed());

    balloon->OnCursorEnter(balloon, ViewEvent{});
    EXPECT_EQ(balloon->GetCursor(), Marl::Gui::ArrowCursor());
}

TEST_F(Balloon, ItsWindowShowsThePictureMirroredByTheOrdersFlip) {
    for (int flip : {0, 1}) {
        obj.SetNumber(L"flip", flip);
        BalloonObject& balloon = Make();
        balloon.ShowOrder(L"edge");
        // This opening leaves the order at full size and still running, so after three frames the
        // window is shown and 8 pixels wide.
        balloon.PushTransition(BalloonTransition::Opening(100, 100));
        Frames(3);
        ASSERT_TRUE(balloon.IsShown()) << flip;
        Marl::Graphics::PaintDevice* window = balloon.GetWindowDevice();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->Width(), 8);
        // The widget's size over its back buffer's pixels.
        Marl::Graphics::PaintDevice* pixels = window->DrawingSurface();
        EXPECT_EQ(Marl::Graphics::ReadPixel(pixels, {0, 1}), flip ? Blue : 0u) << flip;
        EXPECT_EQ(Marl::Graphics::ReadPixel(pixels, {7, 1}), flip ? 0u : Blue) << flip;
    }
}
