#include <gtest/gtest.h>

#include "Framework/Gui/Cursor.h"
#include "Source/GameComponent/ScriptObject/ConditionEventObject.h"
#include "Source/GameComponent/ScriptObject/HitAreaObject.h"
#include "Source/GameComponent/ScriptObject/HitEventObject.h"
#include "Source/GameComponent/ScriptObject/ImageLayerObject.h"
#include "Source/GameComponent/ScriptObject/OrderObject.h"
#include "Source/Interpreter/ScriptException.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/OrderOwnerFake.h"

using namespace Vorn::GameComponent;
using Marl::Graphics::Vector2;
using OrderTest::FakeCharacter;

namespace {

constexpr std::uint32_t Green = 0xFF00FF00;

const char* const Orders = R"(<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = walk
ImageName = "none.png"
Width = 60
Height = 200
</SET_CONFIG>
<SET_PARAM>
0, 0, 2, -1, 10, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = small
ImageName = "pic.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 3, "", ""
0, 0, 0, 0, 3, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = shade
ImageName = "pic.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_IMAGE_LAYER_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = right
FuncNameMotion = "walk"
PosX = 500
PosY = 300
BasePosX = 40
BasePosY = 100
Flip = NONE
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = left
FuncNameMotion = "walk"
PosX = 500
PosY = 300
Flip = H
FlagDrop = true
CallBalloonList = right
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = body
AreaType = RECT
Width = 10
Height = 10
PosX = 2
PosY = 2
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = downA
HitType = L_BUTTON_DOWN
SoundName = "a"
EnteredCursorName = "hand"
MyHitArea = "body"
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = downB
HitType = L_BUTTON_DOWN
SoundName = "b"
EnteredCursorName = "finger"
MyHitArea = "body"
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = upA
HitType = L_BUTTON_UP
SoundName = "up"
MyHitArea = "body"
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = rightUpClosed
HitType = R_BUTTON_UP
Condition = false
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = cursorHere
HitType = HIT_CURSOR
MyHitArea = "body"
Condition = FuncName == "clicks"
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_CONDITION_EVENT_REG>
<SET_CONFIG>
FuncName = atStart
IntervalType = ONLY_ONCE
Condition = true
</SET_CONFIG>
</FUNC_CONDITION_EVENT_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = clicks
FuncNameMotion = "small"
FuncNameImageLayer = "shade"
CursorName = "busy"
ListHitArea = "body"
ListHitEvent = "rightUpClosed", "downA", "downB", "upA", "cursorHere"
ListConditionEvent = "atStart"
</SET_CONFIG>
<SET_CODE_INIT>
number $orderInit = Width
</SET_CODE_INIT>
</FUNC_ORDER_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = plain
FuncNameMotion = "small"
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = lost
FuncNameMotion = "nosuch"
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = nameless
</SET_CONFIG>
</FUNC_ORDER_REG>
)";

class Order : public RecordTest::RecordFixture {
protected:
    Order() : character(engine, obj) {
        Load(Orders);
        character.images[L"pic.png"] = OrderTest::FilledImage(20, 20, Green);
        character.cursors[L"hand"] = reinterpret_cast<Marl::Gui::CursorHandle>(0x10);
        character.cursors[L"finger"] = reinterpret_cast<Marl::Gui::CursorHandle>(0x20);
        character.cursors[L"busy"] = reinterpret_cast<Marl::Gui::CursorHandle>(0x30);
        character.cursors[L"normal"] = reinterpret_cast<Marl::Gui::CursorHandle>(0x40);
        // Seen by Conditions tested outside the order's scope.
        obj.SetString(L"FuncName", L"obj");
    }
    OrderObject& order() { return character.GetOrder(); }
    FakeCharacter character;
};

}  // namespace

TEST_F(Order, AStepOfTwoMovesRightOrLeftWithFlipH) {
    struct Case {
        const wchar_t* name;
        Vector2 after3;
    } cases[] = {{L"right", {506, 297}}, {L"left", {494, 297}}};
    for (const Case& c : cases) {
        character.StartOrder(Record(c.name));
        EXPECT_EQ(order().GetPosition(), (Vector2{500, 300})) << c.name;
        for (int i = 0; i < 3; ++i) order().Update();
        EXPECT_EQ(order().GetPosition(), c.after3) << c.name;
        EXPECT_EQ(order().GetFrameNum(), 3);
    }
    // "left" also ends the drag and queues its balloon call.
    EXPECT_EQ(character.dragEnds, 1);
    EXPECT_EQ(character.balloonCalls.back(), L"right");
}

TEST_F(Order, TheBasePointStandsAtThePositionTimesTheScale) {
    character.StartOrder(Record(L"right"));
    character.Node().SetScale(0.5);
    ObjectRect r = order().GetDrawRect();
    EXPECT_EQ(r.x, 230);
    EXPECT_EQ(r.y, 100);
    EXPECT_EQ(r.width, 30);
    EXPECT_EQ(r.height, 100);
    EXPECT_EQ(order().GetBasePosition(), (Vector2{40, 100}));
    EXPECT_EQ(order().GetMotionSize(), (Vector2{60, 200}));
    EXPECT_EQ(obj.FindLocal(L"Width").number, 60.0);
    EXPECT_EQ(obj.FindLocal(L"Height").number, 200.0);
}

TEST_F(Order, StartBuildsItsPartsInOrderAndRegistersThem) {
    character.StartOrder(Record(L"clicks"));
    EXPECT_EQ(order().ImageLayers().size(), 1u);
    EXPECT_EQ(order().HitEvents().size(), 5u);
    EXPECT_EQ(order().HitEvents()[1]->Settings().funcName, L"downA");
    EXPECT_NE(order().FindHitArea(L"body"), nullptr);
    EXPECT_EQ(order().FindHitArea(L"Body"), nullptr);
    EXPECT_EQ(order().ConditionEvents().size(), 1u);
    // The ONLY_ONCE condition fired while the order started.
    ASSERT_EQ(character.requests.size(), 1u);
    EXPECT_EQ(character.requests[0].priority, 3);
    EXPECT_EQ(character.Objects().Find(L"clicks"), &order());
    EXPECT_EQ(character.Objects().Find(L"small"), &order().Motion());
    EXPECT_EQ(character.Objects().Find(L"shade"), order().ImageLayers()[0].get());
    EXPECT_GT(character.staleMarks, 0);

    // A new order destroys the old parts.
    character.StartOrder(Record(L"plain"));
    EXPECT_TRUE(order().ImageLayers().empty());
    EXPECT_TRUE(order().HitEvents().empty());
    EXPECT_TRUE(order().HitAreas().empty());
    EXPECT_EQ(character.Objects().Find(L"shade"), nullptr);
}

TEST_F(Order, OnlyTheFirstButtonDownEventFiresAndButtonUpNeedsNoArea) {
    character.StartOrder(Record(L"clicks"));
    character.requests.clear();
    EXPECT_FALSE(order().OnLeftDown({50, 50}));
    EXPECT_TRUE(character.requests.empty());
    EXPECT_TRUE(order().OnLeftDown({5, 5}));
    ASSERT_EQ(character.requests.size(), 1u);
    EXPECT_EQ(character.requests[0].soundName, L"a");
    EXPECT_EQ(character.requests[0].priority, 6);
    EXPECT_EQ(character.requests[0].area.x, 5);

    EXPECT_TRUE(order().OnLeftUp({90, 90}));
    EXPECT_EQ(character.requests.back().soundName, L"up");
    EXPECT_EQ(character.requests.back().area.x, 90);
    // The only right-button-up event is disabled; there is none for down.
    EXPECT_FALSE(order().OnRightUp({5, 5}));
    EXPECT_FALSE(order().OnRightDown({5, 5}));
    EXPECT_EQ(character.requests.size(), 2u);
}

TEST_F(Order, TheCursorComesFromTheFirstEventOverThePointThenTheOrderThenTheCharacter) {
    character.StartOrder(Record(L"clicks"));
    EXPECT_FALSE(order().OnCursor({5, 5}));
    EXPECT_EQ(character.currentCursor, character.cursors[L"hand"]);
    order().OnCursor({50, 50});
    EXPECT_EQ(character.currentCursor, character.cursors[L"busy"]);

    character.StartOrder(Record(L"plain"));
    character.info.cursorNameNormal = L"normal";
    order().OnCursor({5, 5});
    EXPECT_EQ(character.currentCursor, character.cursors[L"normal"]);
    character.info.cursorNameNormal = L"";
    order().OnCursor({5, 5});
    EXPECT_EQ(character.currentCursor, Marl::Gui::ArrowCursor());
    character.info.cursorNameNormal = L"gone";
    order().OnCursor({5, 5});
    EXPECT_EQ(character.currentCursor, Marl::Gui::ArrowCursor());
}

TEST_F(Order, CheckEventsTestsConditionsWithTheOrderScopeCurrent) {
    character.StartOrder(Record(L"clicks"));
    character.requests.clear();
    character.cursorAt = {3, 3};
    order().CheckEvents();
    ASSERT_EQ(character.requests.size(), 1u);
    EXPECT_EQ(character.requests[0].priority, 5);
    // Outside the area nothing fires.
    character.cursorAt = {30, 3};
    order().CheckEvents();
    EXPECT_EQ(character.requests.size(), 1u);
}

TEST_F(Order, DebugModeAddsTheAreaFramesToTheMotionAndLayers) {
    character.StartOrder(Record(L"clicks"));
    order().Update();
    order().Draw();
    EXPECT_EQ(character.PixelAt(2, 2), Green);
    EXPECT_EQ(character.PixelAt(19, 19), Green);
    character.info.debugMode = true;
    order().Draw();
    EXPECT_EQ(character.PixelAt(2, 2), 0xFFAA0000u);
    EXPECT_EQ(character.PixelAt(19, 19), Green);
}

TEST_F(Order, TheFrameNumberSeeksTheMotionAndLayersAndWrapsAtItsEnd) {
    character.StartOrder(Record(L"clicks"));
    order().SetFrameNum(4);
    EXPECT_EQ(order().GetFrameNum(), 4);
    order().Update();
    EXPECT_EQ(order().GetFrameNum(), 5);
    EXPECT_EQ(order().Motion().Animation().Counter().value, 5);
    EXPECT_EQ(order().Motion().Animation().Current().index, 1);

    order().SetFrameNum(OrderObject::LastFrame);
    order().Motion().Seek(-1);
    order().Update();
    EXPECT_EQ(order().GetFrameNum(), 1);
    EXPECT_EQ(order().Motion().Animation().Counter().value, 1);
    EXPECT_EQ(order().ImageLayers()[0]->Animation().Counter().value, 1);
}

TEST_F(Order, MuteReachesTheMotionAndEveryLayer) {
    character.StartOrder(Record(L"clicks"));
    order().Mute();
    EXPECT_TRUE(order().Motion().IsMuted());
    EXPECT_TRUE(order().ImageLayers()[0]->IsMuted());
    order().Unmute();
    EXPECT_FALSE(order().Motion().IsMuted());
    EXPECT_FALSE(order().ImageLayers()[0]->IsMuted());
    // A layer made while the character is muted starts muted.
    character.muted = true;
    character.StartOrder(Record(L"clicks"));
    EXPECT_TRUE(order().ImageLayers()[0]->IsMuted());
}

TEST_F(Order, MenuCommandsRunThroughTheCharactersMenus) {
    character.StartOrder(Record(L"plain"));
    EXPECT_FALSE(order().OnMenuCommand(7));
    character.menuCode[7] = Record(L"plain").ConfigSlot(1);
    EXPECT_TRUE(order().OnMenuCommand(7));
}

TEST_F(Order, UnknownOrEmptyMotionNamesEndTheProgram) {
    struct Case {
        const wchar_t* order;
        const wchar_t* message;
    } cases[] = {{L"lost", L"nosuchは存在しません。"}, {L"nameless", L"は存在しません。"}};
    for (const Case& c : cases) {
        try {
            character.StartOrder(Record(c.order));
            ADD_FAILURE() << "no fatal error for " << c.order;
        } catch (const Vorn::Interpreter::ScriptException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST_F(Order, BeforeItsFirstStartTheOrderDoesNothing) {
    order().Update();
    order().Draw();
    order().CheckEvents();
    EXPECT_FALSE(order().OnLeftUp({0, 0}));
    EXPECT_FALSE(order().OnCursor({0, 0}));
    EXPECT_EQ(character.currentCursor, Marl::Gui::ArrowCursor());
    EXPECT_EQ(order().GetFrameNum(), 0);
    EXPECT_EQ(character.PixelAt(0, 0), 0u);
}

namespace {

// An order whose every part notes its FuncName as its CodeInit sees it.
const char* const Named = R"(<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = m
ImageName = "pic.png"
</SET_CONFIG>
<SET_CODE_INIT>
string $seen = FuncName + " "
</SET_CODE_INIT>
</FUNC_MOTION_REG>
<FUNC_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = l
ImageName = "pic.png"
</SET_CONFIG>
<SET_CODE_INIT>
$seen = $seen + FuncName + " "
</SET_CODE_INIT>
</FUNC_IMAGE_LAYER_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = a
Width = 1
Height = 1
</SET_CONFIG>
<SET_CODE_INIT>
$seen = $seen + FuncName + " "
</SET_CODE_INIT>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = e
HitType = L_BUTTON_DOWN
</SET_CONFIG>
<SET_CODE_INIT>
$seen = $seen + FuncName + " "
</SET_CODE_INIT>
</FUNC_HIT_EVENT_REG>
<FUNC_CONDITION_EVENT_REG>
<SET_CONFIG>
FuncName = c
IntervalType = ONLY_ONCE
Condition = false
</SET_CONFIG>
<SET_CODE_INIT>
$seen = $seen + FuncName + " "
</SET_CODE_INIT>
</FUNC_CONDITION_EVENT_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = o
FuncNameMotion = "m"
FuncNameImageLayer = "l"
ListHitArea = "a"
ListHitEvent = "e"
ListConditionEvent = "c"
SoundNameBgm = "bgm.wav"
SoundLoop = 2
</SET_CONFIG>
<SET_CODE_INIT>
$seen = $seen + FuncName + " "
</SET_CODE_INIT>
</FUNC_ORDER_REG>
)";

class OrderParts : public RecordTest::RecordFixture {
protected:
    OrderParts() : character(engine, obj) {
        Load(Named);
        character.images[L"pic.png"] = OrderTest::FilledImage(2, 2, Green);
    }
    FakeCharacter character;
};

}  // namespace

TEST_F(OrderParts, EachPartStartsUnderItsOwnNameAndIsFoundByIt) {
    character.StartOrder(Record(L"o"));
    ASSERT_NE(engine.Variables().Find(L"$seen"), nullptr);
    EXPECT_EQ(engine.Variables().Find(L"$seen")->ToString(), L"m l e a c o ");
    const OrderObject& order = character.GetOrder();
    const struct {
        const wchar_t* name;
        const ScriptObject* object;
    } cases[] = {
        {L"o", &order},
        {L"m", &order.Motion()},
        {L"l", order.ImageLayers()[0].get()},
        {L"e", order.HitEvents()[0].get()},
        {L"a", order.FindHitArea(L"a")},
        {L"c", order.ConditionEvents()[0].get()},
    };
    for (const auto& c : cases) EXPECT_EQ(character.Objects().Find(c.name), c.object) << c.name;
    // The background sound is asked for with its loop count; the character has no such sound.
    EXPECT_EQ(character.GetOrder().Sound().MainPlayer().LoopCount(), 2);
}
