/*
 * Tests the step from parsed script records to evaluated values: settings objects, frame lines
 * with their animation, and the init and loop code. The fixture loads one script text, and a test
 * then fetches a record by its FuncName and evaluates it with the fixture's engine. The scope obj
 * is the state these steps share. Reading settings directly puts names such as Width and HV into
 * it, while the local-scope calls and the code runners must hand it back as the current scope, so
 * several tests end by checking obj.
 */
#include <gtest/gtest.h>

#include "Source/GameComponent/LocalScope.h"
#include "Source/GameComponent/ScriptObject/BalloonOrderSettings.h"
#include "Source/GameComponent/ScriptObject/CodeRunners.h"
#include "Source/GameComponent/ScriptObject/FrameAnimation.h"
#include "Source/GameComponent/ScriptObject/HitAreaSettings.h"
#include "Source/GameComponent/ScriptObject/MotionSettings.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "Source/Interpreter/ScriptException.h"
#include "Source/Script/SectionKind.h"
#include "tests/Source/GameComponent/RecordFixture.h"

using namespace Vorn::GameComponent;
using RecordTest::RecordFixture;
using Vorn::Interpreter::NUMBER;

namespace {

// The records "flipped" and "upside" have a negative size each, and their frame lines last 3 and 2
// frames against 0 and 0. "still" has no size, frame lines or code, which gives the empty paths.
// "broken" fails in two places: ImageName uses the unknown nothingHere, and the init code assigns
// a variable that was not declared.
const char* const Definitions = R"(<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = flipped
ImageName = "walk.png"
Width = -64
Height = 32
Flip = H
</SET_CONFIG>
<SET_PARAM>
0, 0, 2.0, 0.0, 3, "a.png", ""
64, 0, 0, 1.5, 2, "", "step.wav"
</SET_PARAM>
<SET_CODE_INIT>
number $inits = 0
$inits = $inits + 1
</SET_CODE_INIT>
<SET_CODE_LOOP>
$loops = $loops + 1
</SET_CODE_LOOP>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = upside
ImageName = "walk.png"
Width = 10
Height = -20
Flip = NONE
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 0, "", ""
0, 0, 0, 0, 0, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = still
ImageName = "still.png"
</SET_CONFIG>
</FUNC_MOTION_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = broken
ImageName = "x" + nothingHere
</SET_CONFIG>
<SET_CODE_INIT>
$undeclared = 1
</SET_CODE_INIT>
</FUNC_MOTION_REG>
<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = head
AreaType = OUT_RECT
Width = 40
Height = 30
PosX = Width - 10
PosY = Height * 2
FlagAutoFlip = true
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = talk
BalloonName = "#bal" + "01"
CallType = WAIT
FuncNameMotion = "talkMotion"
FuncNameImageLayer = "a", "b"
SoundNameBgm = "bgm.wav"
SoundLoop = 2
PosX = 1.5
PosY = -2
Flip = HV
FlagFollowChara = true
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
)";

class RecordEvaluation : public RecordFixture {
protected:
    // Google Test constructs the fixture anew for each test, so the text is also loaded again each
    // time.
    RecordEvaluation() { Load(Definitions); }
};

}  // namespace

TEST_F(RecordEvaluation, ANegativeWidthOrHeightMirrorsAndCountsByItsSize) {
    struct Case {
        const wchar_t* name;
        int width, height, flip;
    } cases[] = {{L"flipped", 64, 32, FlipHorizontal}, {L"upside", 10, 20, FlipVertical}, {L"still", 0, 0, 0}};
    // "flipped" has both Width = -64 and Flip = H and still ends as FlipHorizontal, so the two do
    // not cancel out. "upside" has Flip = NONE, so its FlipVertical comes from Height = -20 alone.
    for (const Case& c : cases) {
        MotionSettings settings;
        settings.Read(engine, Record(c.name));
        EXPECT_EQ(settings.funcName, c.name);
        EXPECT_EQ(settings.width, c.width) << c.name;
        EXPECT_EQ(settings.height, c.height) << c.name;
        EXPECT_EQ(settings.flip, c.flip) << c.name;
    }
    // The constants stay in the scope that was current.
    EXPECT_EQ(obj.FindLocal(L"HV").number, 3.0);
}

TEST_F(RecordEvaluation, HitAreaPositionsCanUseTheSizeJustRead) {
    HitAreaSettings settings;
    settings.Read(engine, Record(L"head"));
    EXPECT_EQ(settings.areaType, 1);
    // PosX = Width - 10 gives 40 - 10 = 30, and PosY = Height * 2 gives 30 * 2 = 60.
    EXPECT_EQ(settings.posX, 30);
    EXPECT_EQ(settings.posY, 60);
    EXPECT_TRUE(settings.flagAutoFlip);
    // Rect holds edges, not sizes: the right is 30 + 40 = 70 and the bottom 60 + 30 = 90.
    EXPECT_EQ(settings.GetRect(), (Marl::Graphics::Rect{30, 60, 70, 90}));
    // The expressions above work because the size is put into the current scope, where it also
    // remains after the read.
    EXPECT_EQ(obj.FindLocal(L"Width").number, 40.0);
}

TEST_F(RecordEvaluation, BalloonOrderSettingsReadEveryKey) {
    BalloonOrderSettings settings;
    settings.Read(engine, Record(L"talk"));
    // The motion name is read by a call of its own, after Read has filled the other fields.
    settings.ReadMotionName(engine, Record(L"talk"));
    EXPECT_EQ(settings.balloonName, L"#bal01");
    EXPECT_EQ(settings.callType, 1);
    EXPECT_EQ(settings.motionName, L"talkMotion");
    EXPECT_EQ(settings.imageLayerNames, (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_TRUE(settings.textLayerNames.empty());
    EXPECT_EQ(settings.soundNameBgm, L"bgm.wav");
    EXPECT_EQ(settings.soundLoop, 2);
    EXPECT_EQ(settings.posX, 1.5);
    EXPECT_EQ(settings.posY, -2.0);
    EXPECT_EQ(settings.flip, 3);
    EXPECT_TRUE(settings.flagFollowChara);
    // Neither a null record nor one without a NextBalloonList key is an error; both give an empty
    // name.
    EXPECT_EQ(BalloonOrderSettings::PickNextBalloonName(engine, nullptr), L"");
    EXPECT_EQ(BalloonOrderSettings::PickNextBalloonName(engine, &Record(L"talk")), L"");
}

TEST_F(RecordEvaluation, LocalScopeEvaluationLeavesNoTrace) {
    // The value comes from the BalloonName expression, "#bal" + "01", evaluated in a scope of its
    // own.
    EXPECT_EQ(EvaluateTextInLocalScope(engine, Record(L"talk")), L"#bal01");
    EXPECT_EQ(EvaluateCallTypeInLocalScope(engine, Record(L"talk")), 1);
    EXPECT_EQ(engine.CurrentScope(), &obj);
    // A direct Read would have left Width, HV and the like here. An empty obj without a parent
    // shows that the temporary scope took those names and was unlinked again.
    EXPECT_TRUE(obj.Entries().empty());
    EXPECT_EQ(obj.Parent(), nullptr);
}

TEST_F(RecordEvaluation, ParamLinesFillTheFrameValues) {
    FrameParams params;
    // The engine has to be set before a line is evaluated, since the fields of a line are script
    // expressions.
    params.engine = &engine;
    const auto& lines = Record(L"flipped").GetSection(Vorn::Script::ParamSection).lists;
    ASSERT_EQ(lines.size(), 2u);
    // The same params object is passed for each line, and its index moves from 0 to 1 with the
    // second call.
    EvaluateParamLine(params, lines[0]);
    EXPECT_EQ(params.index, 0);
    EXPECT_EQ(params.sourceLeft, 0);
    EXPECT_EQ(params.sourceTop, 0);
    EXPECT_EQ(params.stepX, 2.0);
    EXPECT_EQ(params.stepY, 0.0);
    EXPECT_EQ(params.duration, 3);
    EXPECT_EQ(params.imageName, L"a.png");
    EXPECT_EQ(params.soundName, L"");
    EvaluateParamLine(params, lines[1]);
    EXPECT_EQ(params.index, 1);
    EXPECT_EQ(params.sourceLeft, 64);
    EXPECT_EQ(params.stepY, 1.5);
    EXPECT_EQ(params.soundName, L"step.wav");
}

TEST_F(RecordEvaluation, LinesOfThreeAndTwoFramesCycleAndASeekWraps) {
    const auto& lines = Record(L"flipped").GetSection(Vorn::Script::ParamSection);
    FrameAnimation animation(&engine);
    ASSERT_TRUE(animation.Start(lines));
    // The line current at counter values 0..9, one frame per step.
    std::vector<int> shown;
    std::vector<bool> sounds;
    for (int frame = 0; frame < 10; ++frame) {
        // Start has already made the first line current, so Advance is first called for frame 1.
        // It returns true on the frame where a line begins, as at 3 and 5, even though the line
        // that begins at 5 names no sound.
        sounds.push_back(frame > 0 && animation.Advance(lines));
        EXPECT_EQ(animation.Counter().value, frame);
        shown.push_back(animation.Current().index);
        animation.StepCounter();
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0, 1, 1}));
    EXPECT_TRUE(sounds[3]);
    EXPECT_TRUE(sounds[5]);
    EXPECT_FALSE(sounds[4]);

    animation.RequestSeek(7);
    EXPECT_FALSE(animation.Advance(lines));
    EXPECT_EQ(animation.SeekTarget(), -1);
    EXPECT_EQ(animation.Current().index, 0);
    EXPECT_EQ(animation.Counter().value, 7);
    EXPECT_EQ(animation.Counter().begin, 7);
    EXPECT_EQ(animation.Counter().end, 8);
    animation.StepCounter();
    EXPECT_TRUE(animation.Advance(lines));
    EXPECT_EQ(animation.Current().index, 1);
    EXPECT_EQ(animation.Counter().value, 8);
    EXPECT_EQ(animation.Counter().end, 10);
}

TEST_F(RecordEvaluation, ZeroDurationsAndMissingParamLinesDoNotFail) {
    const auto& zero = Record(L"upside").GetSection(Vorn::Script::ParamSection);
    FrameAnimation animation(&engine);
    ASSERT_TRUE(animation.Start(zero));
    // With both durations 0 the cycle has no length by which 5 could be reduced. The seek must
    // still finish and clear its target to -1.
    animation.SeekTo(zero, 5);
    EXPECT_EQ(animation.SeekTarget(), -1);
    // A duration of 0 keeps a line for one frame.
    std::vector<int> shown;
    for (int frame = 0; frame < 4; ++frame) {
        animation.Advance(zero);
        shown.push_back(animation.Current().index);
        animation.StepCounter();
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0}));

    const auto& none = Record(L"still").GetSection(Vorn::Script::ParamSection);
    FrameAnimation empty(&engine);
    // Without lines Start reports false, yet the animation must stay usable: a later seek is
    // dropped and the current values stay at 0.
    EXPECT_FALSE(empty.Start(none));
    empty.RequestSeek(3);
    EXPECT_FALSE(empty.Advance(none));
    empty.StepCounter();
    EXPECT_EQ(empty.Current().duration, 0);
    EXPECT_EQ(empty.SeekTarget(), -1);
}

TEST_F(RecordEvaluation, CodeInitRunsOnceInAScopeThatDoesNotSurvive) {
    RunCodeInit(engine, &Record(L"flipped"));
    // An assertion rather than an expectation, because the next line dereferences the pointer.
    ASSERT_NE(engine.Variables().Find(L"$inits"), nullptr);
    EXPECT_EQ(engine.Variables().Find(L"$inits")->ToInt(), 1);
    EXPECT_EQ(engine.CurrentScope(), &obj);
    // A null record and a record without init code both do nothing.
    RunCodeInit(engine, nullptr);
    RunCodeInit(engine, &Record(L"still"));
    EXPECT_EQ(engine.CurrentScope(), &obj);
}

TEST_F(RecordEvaluation, CodeLoopRunsEachTimeInItsOwnScope) {
    // The loop code assigns $loops without declaring it, and assigning an undeclared variable is a
    // script error, so it is declared here first.
    engine.Variables().Declare(L"$loops", Vorn::Interpreter::NumberType);
    CodeLoopObject loop(&engine);
    // No record is set yet, so this call has nothing to run and the count stays 0.
    loop.RunCodeLoop();
    EXPECT_EQ(engine.Variables().Find(L"$loops")->ToInt(), 0);
    loop.SetRecord(&Record(L"flipped"));
    loop.RunCodeLoop();
    loop.RunCodeLoop();
    EXPECT_EQ(engine.Variables().Find(L"$loops")->ToInt(), 2);
    EXPECT_EQ(loop.Scope().Name(), L"codeLoop");
    EXPECT_EQ(engine.CurrentScope(), &obj);
    // Changing the record replaces the code that runs. "still" has none, so the count stays at 2.
    loop.SetRecord(&Record(L"still"));
    loop.RunCodeLoop();
    EXPECT_EQ(engine.Variables().Find(L"$loops")->ToInt(), 2);
}

TEST(NamedConstants, TablesAndTheirValues) {
    EXPECT_EQ(FlipName(), (std::vector<std::wstring>{L"NONE", L"H", L"V", L"HV"}));
    EXPECT_EQ(HitTypeName().size(), 11u);
    EXPECT_EQ(HitTypeName()[10], L"BOX_BOTTOM");
    EXPECT_EQ(IntervalTypeName()[4], L"ONLY_ONCE");
    EXPECT_EQ(DockingStateName()[2], L"PURGE");
    EXPECT_EQ(DragDropStateName()[1], L"DRAG");
    EXPECT_EQ(AreaTypeName()[1], L"OUT_RECT");
    Vorn::Interpreter::ParamScope scope(L"s");
    // A constant's value is its position in the table, so FORCE, at index 2, becomes the number 2.
    DefineConstants(&scope, CallTypeName());
    EXPECT_EQ(scope.FindLocal(L"FORCE").kind, NUMBER);
    EXPECT_EQ(scope.FindLocal(L"FORCE").number, 2.0);
    // A null scope is accepted and ignored.
    DefineConstants(nullptr, CallTypeName());
}

TEST_F(RecordEvaluation, AScriptErrorLeavesTheScopeChainAsItWas) {
    EXPECT_THROW(RunCodeInit(engine, &Record(L"broken")), Vorn::Interpreter::ScriptException);
    EXPECT_EQ(engine.CurrentScope(), &obj);
    MotionSettings settings;
    {
        // The failing read writes into this scope instead of obj. The inner block ends it before
        // the chain is checked.
        LocalScope local(engine);
        EXPECT_THROW(settings.Read(engine, Record(L"broken")), Vorn::Interpreter::ScriptException);
    }
    EXPECT_EQ(engine.CurrentScope(), &obj);
    EXPECT_EQ(obj.Parent(), nullptr);
}
