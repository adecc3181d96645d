/*
 * Drives hit events built from script records and checks the event requests they leave with their
 * character. The fixture loads the records, puts two fake characters in one parent and builds an
 * event by record name. A test then sets positions, scale, cursor or order and triggers the event
 * through CheckAutomatic, Fire, CountStrokeMove or Update. Results are read from the character's
 * `requests` list, which grows until it is cleared, so a test that fires repeatedly empties it
 * between counts or reads its last entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Source/GameComponent/ScriptObject/HitAreaObject.h"
#include "Source/GameComponent/ScriptObject/HitEventObject.h"
#include "Source/Interpreter/ScriptException.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/OrderOwnerFake.h"

using namespace Vorn::GameComponent;
using Marl::Graphics::Vector2;
using OrderTest::FakeCharacter;

namespace {

// One hit event per type, "ev0" to "ev10", each over the area "body".
std::string Definitions() {
    // Some records hold odd values on purpose. "outsideChara" lists "missing" before "body", so
    // the search for a target area has to go on past a name the target lacks. "broken" names an
    // area that has no record, "unknownVariable" reads a variable that is not defined, and
    // "strange" has type 11, one past the last type of the loop below.
    std::string text = R"(<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = base
ImageName = "none.png"
Width = 100
Height = 80
</SET_CONFIG>
</FUNC_MOTION_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = target
FuncNameMotion = "base"
ListHitArea = "body"
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = still
FuncNameMotion = "base"
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = body
AreaType = RECT
Width = 40
Height = 40
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = away
AreaType = OUT_RECT
PosX = 500
PosY = 500
Width = 10
Height = 10
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = outsideChara
HitType = HIT_CHARA
TargetID = "ALL"
TargetHitArea = "missing", "body"
MyHitArea = "away"
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = capture
HitType = L_BUTTON_DOWN
SoundName = "ding.wav"
PopupMenuName = "menu"
DragDropState = DRAG
DockingState = PURGE
MyHitArea = "body"
FuncListEvent = still
OnEvent = $hp + 1
</SET_CONFIG>
<SET_CODE_INIT>
number $hp = 5
</SET_CODE_INIT>
<SET_CODE_LOOP>
$hp = $hp + 10
</SET_CODE_LOOP>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = unknownVariable
HitType = R_BUTTON_UP
OnEvent = $nowhere
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = gated
HitType = HIT_CURSOR
MyHitArea = "body"
Condition = 1 == 2
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = broken
HitType = HIT_CURSOR
MyHitArea = "body", "nosuch"
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = strange
HitType = 11
MyHitArea = "body"
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
)";
    // The type is written as a number, so the digits in the record name are also its HitType.
    // "nobody" stands before "ALL" in TargetID, so a match must come from a later entry of the
    // list as well as from the first.
    for (int type = 0; type <= 10; ++type) {
        text += "<FUNC_HIT_EVENT_REG>\n<SET_CONFIG>\nFuncName = ev" + std::to_string(type) +
                "\nHitType = " + std::to_string(type) +
                "\nTargetID = \"nobody\", \"ALL\"\nTargetHitArea = \"body\"\nMyHitArea = \"body\"\n</SET_CONFIG>\n"
                "</FUNC_HIT_EVENT_REG>\n";
    }
    return text;
}

// Two characters side by side in a 40 x 40 parent: this one at (0, 0),
// the other at (10, 10), both with the area "body" of 40 x 40.
class HitEvent : public RecordTest::RecordFixture {
protected:
    // The records must be loaded before Record() can look one up. Only `other` gets an order here,
    // and that order gives it the area "body" as a target. `character` has none until a test
    // starts it.
    HitEvent() : parent(new OrderTest::FakeNode()) {
        Load(Definitions().c_str());
        parent->SetSize(40, 40);
        character = std::make_unique<FakeCharacter>(engine, obj, parent.get());
        other = std::make_unique<FakeCharacter>(engine, obj, parent.get());
        // At (10, 10) the two 40 x 40 areas share the square from 10 to 40, so a HIT_CHARA event
        // fires without further set-up.
        other->Node().SetPosition(10, 10);
        other->StartOrder(Record(L"target"));
        // The list also holds the watching character itself, as raw pointers.
        character->registered = {other.get(), character.get()};
        character->cursorAt = {5, 6};
    }
    // `character` goes before `other`, which its registered list points to; plain member order
    // would destroy them the other way round. The parent is left to its member destructor, so it
    // outlives both.
    ~HitEvent() override {
        character.reset();
        other.reset();
    }
    // Builds a new event at each call, so stroke counts and script variables start afresh. The
    // event refers to `character` and must not outlive it.
    std::unique_ptr<HitEventObject> Event(const std::wstring& name) {
        return std::make_unique<HitEventObject>(*character, &Record(name));
    }

    // Declared first so that it is destroyed last: both characters hold it as a raw pointer.
    std::unique_ptr<OrderTest::FakeNode> parent;
    std::unique_ptr<FakeCharacter> character;
    std::unique_ptr<FakeCharacter> other;
};

}  // namespace

TEST_F(HitEvent, EachTypeFiresWithItsPrioritySenderAndArea) {
    // The table names the sender by kind, and the loop turns that into the pointer to compare
    // with.
    enum Sender { None, Other, Parent };
    struct Case {
        int type;
        bool automatic;
        int priority;
        Sender sender;
        ObjectRect area;
    } cases[] = {
        {HitChara, true, 2, Other, {10, 10, 40, 40}},
        {HitCursor, true, 5, None, {5, 6, 0, 0}},
        {StrokeCursor, false, 4, None, {1, 2, 0, 0}},
        {LeftButtonDown, false, 6, None, {1, 2, 0, 0}},
        {RightButtonDown, false, 6, None, {1, 2, 0, 0}},
        {LeftButtonUp, false, 7, None, {1, 2, 0, 0}},
        {RightButtonUp, false, 7, None, {1, 2, 0, 0}},
        {BoxLeft, true, 2, Parent, {0, 0, 0, 0}},
        {BoxTop, true, 2, Parent, {0, 0, 0, 0}},
        {BoxRight, true, 2, Parent, {40, 0, 0, 0}},
        {BoxBottom, true, 2, Parent, {0, 40, 0, 0}},
    };
    // The 40 x 40 area at (0, 0) reaches the four edges of its 40 x 40 parent at once, so the box
    // types fire without moving anything. The right and bottom edges are reported at 40, the left
    // and top ones at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        character->requests.clear();
        auto event = Event(L"ev" + std::to_wstring(c.type));
        EXPECT_EQ(event->Type(), c.type);
        // The automatic types find their own sender and area here. For the others this call must
        // leave no request; they fire only when told to, and pass on the rectangle they are given,
        // hence (1, 2) in the table.
        event->CheckAutomatic();
        if (!c.automatic) {
            EXPECT_TRUE(character->requests.empty());
            event->Fire(nullptr, {1, 2, 0, 0});
        }
        ASSERT_EQ(character->requests.size(), 1u);
        const EventRequest& request = character->requests[0];
        EXPECT_EQ(request.priority, c.priority);
        EXPECT_EQ(HitTypePriority(c.type), c.priority);
        GameObject* sender = c.sender == Other ? &other->Node() : c.sender == Parent ? parent.get() : nullptr;
        EXPECT_EQ(request.sender, sender);
        EXPECT_EQ(request.area.x, c.area.x);
        EXPECT_EQ(request.area.y, c.area.y);
        EXPECT_EQ(request.area.width, c.area.width);
        EXPECT_EQ(request.area.height, c.area.height);
    }
}

TEST_F(HitEvent, BoxLeftFiresAtOrBeyondTheParentsLeftEdge) {
    struct Case {
        double x;
        bool fires;
    } cases[] = {{-5, true}, {0, true}, {1, false}};
    // One event serves the three positions. It fires at 0 right after firing at -5, so a firing
    // does not block the next check while the character stays at the edge.
    auto event = Event(L"ev7");
    for (const Case& c : cases) {
        character->requests.clear();
        character->Node().SetPosition(c.x, 0);
        event->CheckAutomatic();
        EXPECT_EQ(character->requests.size(), c.fires ? 1u : 0u) << "X " << c.x;
    }
    // Without a parent the edges are not tested.
    FakeCharacter alone(engine, obj);
    HitEventObject orphan(alone, &Record(L"ev7"));
    orphan.CheckAutomatic();
    EXPECT_TRUE(alone.requests.empty());
}

TEST_F(HitEvent, HitCharaSkipsInactiveCharactersAndOthersOfAnotherParent) {
    auto event = Event(L"ev0");
    other->active = false;
    event->CheckAutomatic();
    EXPECT_TRUE(character->requests.empty());
    EXPECT_FALSE(event->IsTarget(*other));

    other->active = true;
    // Declared before `stranger`, so it is destroyed after the character that points to it.
    OrderTest::FakeNode elsewhere;
    FakeCharacter stranger(engine, obj, &elsewhere);
    // The stranger has the same order and area and stands at the default position, so the
    // differing parent is what keeps it from being hit.
    stranger.StartOrder(Record(L"target"));
    character->registered = {&stranger, character.get()};
    event->CheckAutomatic();
    EXPECT_TRUE(character->requests.empty());

    // Far apart they do not overlap.
    character->registered = {other.get(), character.get()};
    // The own area spans x from 0 to 40 and the other's now 40 to 80. They share an edge only,
    // which does not count as overlapping.
    other->Node().SetPosition(40, 0);
    event->CheckAutomatic();
    EXPECT_TRUE(character->requests.empty());
    EXPECT_EQ(event->FindTargetArea(*other), nullptr);
}

// "away" is an OUT_RECT at 500 to 510, so it is hit by what lies outside that square. The other's
// body, from 10 to 50, does.
TEST_F(HitEvent, HitCharaWithAnOutRectAreaFiresWhenTheTargetStaysOutOfIt) {
    auto event = Event(L"outsideChara");
    HitAreaObject* target = event->FindTargetArea(*other);
    ASSERT_NE(target, nullptr);
    // The result is the target's own area object and not a copy, so it is valid only as long as
    // the target's order keeps it.
    EXPECT_EQ(target, other->GetOrder().FindHitArea(L"body"));
    event->CheckAutomatic();
    ASSERT_EQ(character->requests.size(), 1u);
    EXPECT_EQ(character->requests[0].sender, &other->Node());
}

TEST_F(HitEvent, PointsAreDividedByTheScale) {
    auto event = Event(L"ev3");
    EXPECT_TRUE(event->ContainsPoint({39, 39}));
    EXPECT_FALSE(event->ContainsPoint({41, 10}));
    // At scale 2 the point 79 becomes 39.5, inside the width of 40, while 81 becomes 40.5 and
    // falls outside.
    character->Node().SetScale(2.0);
    EXPECT_TRUE(event->ContainsPoint({79, 79}));
    EXPECT_FALSE(event->ContainsPoint({81, 10}));
    // A rectangle of the parent is moved and scaled into the own picture.
    character->Node().SetPosition(100, 0);
    // The position is taken off first, then the scale is divided out: (170 - 100) / 2 = 35 with
    // width 10 overlaps the area that ends at 40. Starting at 180 gives exactly 40, which only
    // touches.
    EXPECT_TRUE(event->OverlapsOwnArea({170, 0, 20, 20}));
    EXPECT_FALSE(event->OverlapsOwnArea({180, 0, 20, 20}));
}

TEST_F(HitEvent, AStrokeIsAHundredMovesWithinThirtyFrames) {
    auto event = Event(L"ev2");
    // i % 40 keeps x within the 40 wide area, and neighbouring values differ even at the wrap from
    // 39 to 0. The first call of each pair is therefore a real move and the second a repeat, so
    // 198 calls count as 99.
    for (int i = 0; i < 99; ++i) {
        event->CountStrokeMove({double(i % 40), 1});
        event->CountStrokeMove({double(i % 40), 1});  // the same point again is no move
    }
    EXPECT_EQ(event->StrokeCounter().value, 99);
    EXPECT_TRUE(character->requests.empty());
    // The hundredth move fires with its own point as the area and sets the counter back to 0, so
    // the next stroke needs a hundred moves again.
    event->CountStrokeMove({7.5, 3});
    ASSERT_EQ(character->requests.size(), 1u);
    EXPECT_EQ(character->requests[0].priority, 4);
    EXPECT_EQ(character->requests[0].area.x, 7.5);
    EXPECT_EQ(event->StrokeCounter().value, 0);

    // 99 moves, then a pause longer than the window: the count starts again.
    character->requests.clear();
    for (int i = 0; i < 99; ++i) event->CountStrokeMove({double(i % 40), 2});
    // The <= makes this one update more than the window holds, which is what drops the 99 moves.
    // Without the drop, the next move would be the hundredth and fire.
    for (int frame = 0; frame <= HitEventObject::StrokeWindowFrames; ++frame) event->Update();
    EXPECT_EQ(event->StrokeCounter().value, 0);
    event->CountStrokeMove({1, 1});
    EXPECT_TRUE(character->requests.empty());
    EXPECT_EQ(event->StrokeCounter().value, 1);

    // Other types count nothing.
    auto down = Event(L"ev3");
    down->CountStrokeMove({1, 1});
    EXPECT_EQ(down->StrokeCounter().value, 0);
}

TEST_F(HitEvent, OnEventKeepsTheValuesCapturedWhenItFired) {
    auto event = Event(L"capture");
    // $hp is 5 at this moment, so the code kept in the request has to give 5 + 1 = 6. Reading the
    // variable only at evaluation would give 16, because the update raises it to 15.
    event->Fire(nullptr, {3, 4, 0, 0});
    event->Update();  // $hp becomes 15
    ASSERT_EQ(character->requests.size(), 1u);
    const EventRequest& request = character->requests[0];
    EXPECT_EQ(request.name, L"still");
    EXPECT_EQ(request.action, 1);
    EXPECT_EQ(request.docking, 2);
    EXPECT_EQ(request.soundName, L"ding.wav");
    EXPECT_EQ(request.popupMenuName, L"menu");
    ASSERT_FALSE(request.code.empty());
    EXPECT_EQ(engine.EvaluateSetting(request.code)->ToNumber(), 6.0);

    auto missing = Event(L"unknownVariable");
    // The event is built outside the check, so the unknown variable must go unnoticed until Fire
    // captures its value.
    EXPECT_THROW(missing->Fire(nullptr, {}), Vorn::Interpreter::ScriptException);
    // No OnEvent, no code.
    Event(L"ev5")->Fire(nullptr, {});
    // The event was a temporary and is already gone; the request lives on in the character. back()
    // is used because earlier requests are still in the list.
    EXPECT_TRUE(character->requests.back().code.empty());
}

TEST_F(HitEvent, AFalseConditionDisablesAndUnknownNamesOrTypesAreHandled) {
    auto gated = Event(L"gated");
    EXPECT_FALSE(gated->IsEnabled());
    EXPECT_TRUE(Event(L"ev1")->IsEnabled());

    // A try block instead of EXPECT_THROW, since the message is compared too: it has to name
    // "nosuch", the entry that failed, and not "body".
    try {
        Event(L"broken");
        ADD_FAILURE() << "an unknown area name must end the program";
    } catch (const Vorn::Interpreter::ScriptException& error) {
        EXPECT_EQ(error.Message(), L"nosuchは存在しません。");
    }
    // An unknown type number does not fail on construction; the event just never fires by itself.
    // An event without a record is likewise enabled and harmless to update.
    auto strange = Event(L"strange");
    strange->CheckAutomatic();
    EXPECT_TRUE(character->requests.empty());
    HitEventObject empty(*character, nullptr);
    empty.Update();
    empty.CheckAutomatic();
    EXPECT_TRUE(empty.IsEnabled());
}

TEST_F(HitEvent, TwoOverlappingCharactersWatchingAllBothFireWithTheOtherAsSender) {
    other->registered = {other.get(), character.get()};
    // Without an order this character would have no "body" for the other one to find.
    character->StartOrder(Record(L"target"));
    HitEventObject mine(*character, &Record(L"ev0"));
    // The other's list begins with itself, and it overlaps itself completely. A single request
    // with `character` as sender shows that an event passes over its own character.
    HitEventObject theirs(*other, &Record(L"ev0"));
    mine.CheckAutomatic();
    theirs.CheckAutomatic();
    ASSERT_EQ(character->requests.size(), 1u);
    ASSERT_EQ(other->requests.size(), 1u);
    EXPECT_EQ(character->requests[0].sender, &other->Node());
    EXPECT_EQ(other->requests[0].sender, &character->Node());
    // The area is the other's, in the parent's coordinates.
    EXPECT_EQ(other->requests[0].area.x, 0);
    EXPECT_EQ(character->requests[0].area.x, 10);
}

// At scale 0 the character covers nothing: no point and no rectangle of the
// parent falls into its areas, however the division by the scale comes out.
// An area outside a rectangle is no exception.
TEST_F(HitEvent, AtScaleZeroNothingIsHit) {
    character->Node().SetScale(0.0);
    const Vector2 points[] = {{0, 0}, {1, 1}, {39, 39}, {-1, -1}, {600, 600}};
    const ObjectRect rects[] = {{0, 0, 20, 20}, {0, 0, 0, 0}, {-10, -10, 1000, 1000}, {5, 5, 1, 1}, {600, 600, 5, 5}};
    // One plain rectangle and one OUT_RECT. The second is the hard case: dividing by 0 gives
    // infinity, or NaN for 0 / 0, and such a value could easily pass as lying outside the
    // rectangle.
    for (const wchar_t* name : {L"ev3", L"outsideChara"}) {
        auto event = Event(name);
        for (Vector2 p : points) EXPECT_FALSE(event->ContainsPoint(p)) << name << " " << p.x << "," << p.y;
        for (const ObjectRect& r : rects) EXPECT_FALSE(event->OverlapsOwnArea(r)) << name << " " << r.x << "," << r.width;
    }
}
