/*
 * Checks when a condition event sends its request and what the request carries. The constructor
 * tests the condition at once, and Check then counts one frame per call and tests it again at the
 * end of each interval. Requests collect in the fake character, which the events of a test share.
 * The condition reads Open from obj, so a test can open or close the gate between frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "Source/GameComponent/ScriptObject/ConditionEventObject.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/OrderOwnerFake.h"

using namespace Vorn::GameComponent;
using OrderTest::FakeCharacter;

namespace {

// "every0" to "every7": IntervalType 0 to 7 with a Condition always true.
std::string Definitions() {
    std::string text = R"(<FUNC_CONDITION_EVENT_REG>
<SET_CONFIG>
FuncName = closed
IntervalType = ONLY_ONCE
Condition = 1 == 2
</SET_CONFIG>
</FUNC_CONDITION_EVENT_REG>
<FUNC_CONDITION_EVENT_REG>
<SET_CONFIG>
FuncName = gate
IntervalType = EVERY_SECOND
SoundName = "tick.wav"
Condition = Open == 1
FuncListEvent = gate
OnEvent = $ticks
</SET_CONFIG>
<SET_CODE_INIT>
number $ticks = 4
</SET_CODE_INIT>
<SET_CODE_LOOP>
$ticks = $ticks + 1
</SET_CODE_LOOP>
</FUNC_CONDITION_EVENT_REG>
)";
    // The types are written as numbers, so that every value from 0 to 7 gets a record of its own.
    for (int type = 0; type <= 7; ++type) {
        text += "<FUNC_CONDITION_EVENT_REG>\n<SET_CONFIG>\nFuncName = every" + std::to_string(type) +
                "\nIntervalType = " + std::to_string(type) + "\nCondition = true\n</SET_CONFIG>\n"
                "</FUNC_CONDITION_EVENT_REG>\n";
    }
    return text;
}

class ConditionEvent : public RecordTest::RecordFixture {
protected:
    ConditionEvent() : character(engine, obj) {
        Load(Definitions().c_str());
        // The condition of "gate" reads Open as soon as an event is constructed, so the name must
        // exist by then.
        obj.SetNumber(L"Open", 0);
    }
    FakeCharacter character;
};

}  // namespace

TEST_F(ConditionEvent, IntervalTypesCountedInFrames) {
    // An event whose condition holds fires once on construction and again at each interval end.
    // With 30 frames to a second, 60 checks give 1 + 2 = 3 requests and 59 give 1 + 1 = 2. A
    // minute is 1800 frames, so 1799 checks leave just the first request.
    struct Case {
        int type;
        int frames;
        size_t fired;
    } cases[] = {
        {EveryFrame, 60, 61},        {EverySecond, 60, 3},      {EverySecond, 59, 2},
        {EveryMinute, 1800, 2},      {EveryMinute, 1799, 1},    {EveryHour, 1800, 1},
        {OnlyOnce, 1800, 1},         {5, 1800, 1},              {7, 1800, 1},
    };
    for (const Case& c : cases) {
        // All cases use the same character, so the requests of the previous case are removed
        // first.
        character.requests.clear();
        ConditionEventObject event(character, &Record(L"every" + std::to_wstring(c.type)));
        EXPECT_EQ(event.IntervalCounter().end, IntervalFrames(c.type));
        for (int i = 0; i < c.frames; ++i) event.Check();
        EXPECT_EQ(character.requests.size(), c.fired) << "type " << c.type << ", " << c.frames << " frames";
    }
    EXPECT_EQ(IntervalFrames(EveryHour), 108000);
}

TEST_F(ConditionEvent, AConditionFalseAtStartFiresOnlyAtAnIntervalEndWhereItHolds) {
    ConditionEventObject closed(character, &Record(L"closed"));
    for (int i = 0; i < 100; ++i) closed.Check();
    EXPECT_TRUE(character.requests.empty());

    ConditionEventObject gate(character, &Record(L"gate"));
    EXPECT_TRUE(character.requests.empty());
    // Completes one interval with the gate shut: the interval ends without a request and a new one
    // starts.
    for (int i = 0; i < 30; ++i) gate.Check();
    EXPECT_TRUE(character.requests.empty());
    obj.SetNumber(L"Open", 1);
    // Opening the gate does not fire by itself. 29 frames leave the second interval one short of
    // its end.
    for (int i = 0; i < 29; ++i) gate.Check();
    EXPECT_TRUE(character.requests.empty());
    gate.Update();  // $ticks 5
    gate.Check();
    ASSERT_EQ(character.requests.size(), 1u);
    const EventRequest& request = character.requests[0];
    EXPECT_EQ(request.priority, 3);
    EXPECT_EQ(request.name, L"gate");
    EXPECT_EQ(request.soundName, L"tick.wav");
    EXPECT_EQ(request.sender, nullptr);
    gate.Update();  // $ticks 6, after the capture
    // OnEvent was evaluated when the request was made, with $ticks at 5, so the later 6 does not
    // show.
    EXPECT_EQ(engine.EvaluateSetting(request.code)->ToNumber(), 5.0);
    EXPECT_EQ(character.Objects().Find(L"gate"), &gate);
}
