/*
 * Runs BalloonManager against balloons that only write down the calls they get. The fixture loads
 * four order records, lets the manager build its balloons through a factory and clears the log, so
 * each test starts with three balloons and an empty log. A test then calls the manager and
 * compares the log, which shows which balloons were reached and in what order. Two orders matter:
 * the map order by id, and the stacking list that BalloonToTop changes.
 */
#include "Source/GameComponent/BalloonManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/GameComponent/GameObject.h"
#include "Source/Interpreter/ScriptException.h"
#include "tests/Source/GameComponent/RecordFixture.h"

using namespace Vorn::GameComponent;

namespace {

// Logs "id:operation" for every call the manager makes.
class LoggingBalloon : public ManagedBalloon {
public:
    LoggingBalloon(std::wstring id, std::vector<std::wstring>& log) : id(std::move(id)), log(log) {}
    void ShowOrder(const std::wstring& name) override {
        Log(L"show " + name);
        // The hook runs inside the manager's flush, which lets a test queue another call at that
        // moment.
        if (onShow) onShow();
    }
    void PushTransition(const BalloonTransition& t) override { Log(t.Opens() ? L"open" : L"close"); }
    void Terminate() override { Log(L"terminate"); }
    void SetOrderPosition(double x, double y) override { Log(L"move"); }
    // Frame numbers are kept without a log entry, so tests read them back through the manager.
    int GetFrameNum() const override { return frame; }
    void SetFrameNum(int n) override { frame = n; }
    void Raise() override { Log(L"raise"); }
    void FollowView(GameObject* view) override { Log(view != nullptr ? L"follow" : L"follow none"); }
    void Activate() override { Log(L"activate"); }
    void Deactivate() override { Log(L"deactivate"); }
    void SetScale(double scale) override { Log(L"scale"); }
    void SetAlpha(double alpha) override { Log(L"alpha"); }
    void Mute() override { Log(L"mute"); }
    void Unmute() override { Log(L"unmute"); }

    void Log(const std::wstring& what) { log.push_back(id + L":" + what); }

    std::wstring id;
    std::vector<std::wstring>& log;
    int frame = 0;
    std::function<void()> onShow;
};

// Two records share the name "side", one has an empty name and one uses "Ab", so four records lead
// to three balloons: the default, side and Ab.
const char* const Definitions = R"(<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = talk
BalloonName = "side"
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = chat
BalloonName = "side"
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = plain
BalloonName = ""
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = aside
BalloonName = "Ab"
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
)";

class BalloonManagerTest : public RecordTest::RecordFixture {
protected:
    BalloonManagerTest()
        : manager(&engine, [this](const std::wstring& id) {
              // The fixture owns the balloons and the manager gets a bare pointer. Both log and
              // made are declared before manager, so they exist before it and outlive it.
              made.push_back(std::make_unique<LoggingBalloon>(id, log));
              return made.back().get();
          }) {
        Load(Definitions);
        manager.CreateNamedBalloons();
        log.clear();
    }

    LoggingBalloon* Balloon(const std::wstring& id) { return static_cast<LoggingBalloon*>(manager.Single(id)); }

    std::vector<std::wstring> log;
    std::vector<std::unique_ptr<LoggingBalloon>> made;
    BalloonManager manager;
};

}  // namespace

TEST_F(BalloonManagerTest, OneBalloonPerDistinctNameBesideTheDefault) {
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->id, L"#bal00");
    EXPECT_EQ(made[1]->id, L"side");
    EXPECT_EQ(made[2]->id, L"Ab");
    EXPECT_EQ(manager.GetOrCreateBalloon(L"side"), made[1].get());
    EXPECT_EQ(manager.GetOrCreateBalloon(L"")->GetFrameNum(), 0);
    EXPECT_EQ(made.size(), 4u) << "creating keeps the empty id as it is";
}

// An empty id means the default balloon, ALL in capitals means every balloon, and an unknown id
// does nothing. Opening and moving are checked by count alone, since the terminate log has already
// shown which balloons an id reaches.
TEST_F(BalloonManagerTest, TheIdRuleForEachOperation) {
    struct Case {
        std::wstring id;
        std::vector<std::wstring> log;
    };
    // Map order is code-unit order: "#bal00" < "Ab" < "side".
    const std::vector<Case> cases = {
        {L"", {L"#bal00:terminate"}},
        {L"ALL", {L"#bal00:terminate", L"Ab:terminate", L"side:terminate"}},
        {L"all", {}},
        {L"nobody", {}},
        {L"side", {L"side:terminate"}},
    };
    for (const Case& c : cases) {
        log.clear();
        manager.TerminateBalloon(c.id);
        EXPECT_EQ(log, c.log) << std::string(c.id.begin(), c.id.end());
        log.clear();
        manager.OpenBalloon(c.id, 10, 20);
        EXPECT_EQ(log.size(), c.log.size());
        log.clear();
        manager.MoveBalloon(c.id, 1, 2);
        EXPECT_EQ(log.size(), c.log.size());
    }
}

// Setting 9 on ALL does not fan out: the default keeps its 7, and ALL reads as 0 like the unknown
// id.
TEST_F(BalloonManagerTest, FrameNumbersTreatAllAsAnOrdinaryId) {
    manager.SetBalloonFrameNum(L"", 7);
    manager.SetBalloonFrameNum(L"ALL", 9);
    EXPECT_EQ(manager.GetBalloonFrameNum(L"#bal00"), 7);
    EXPECT_EQ(manager.GetBalloonFrameNum(L"ALL"), 0);
    EXPECT_EQ(manager.GetBalloonFrameNum(L"nobody"), 0);
}

// The empty name in the middle starts nothing. The record plain has an empty BalloonName, so its
// order goes to #bal00.
TEST_F(BalloonManagerTest, CallsStartAtTheFlushInQueueOrder) {
    manager.QueueBalloonCall(L"talk");
    manager.QueueBalloonCall(L"");
    manager.QueueBalloonCall(L"plain");
    EXPECT_TRUE(log.empty());
    manager.FlushBalloonCalls();
    EXPECT_EQ(log, (std::vector<std::wstring>{L"side:show talk", L"#bal00:show plain"}));
    EXPECT_EQ(manager.QueuedCallCount(), 0);
}

TEST_F(BalloonManagerTest, ACallQueuedDuringTheFlushIsDropped) {
    Balloon(L"side")->onShow = [this] { manager.QueueBalloonCall(L"plain"); };
    manager.QueueBalloonCall(L"talk");
    manager.FlushBalloonCalls();
    EXPECT_EQ(manager.QueuedCallCount(), 0);
    log.clear();
    // A second flush proves that the call was discarded and not just left uncounted.
    manager.FlushBalloonCalls();
    EXPECT_TRUE(log.empty());
}

TEST_F(BalloonManagerTest, ACallWithoutARecordIsFatal) {
    manager.QueueBalloonCall(L"missing");
    EXPECT_THROW(manager.FlushBalloonCalls(), Vorn::Interpreter::ScriptException);
}

// The last entry is the top one. Moving the default there turns #bal00, side, Ab into side, Ab,
// #bal00, and raising in that order leaves #bal00 in front.
TEST_F(BalloonManagerTest, ToTopReordersOneAndRaisesAllInStackingOrder) {
    manager.BalloonToTop(L"");
    EXPECT_EQ(manager.StackingList().back(), made[0].get());
    log.clear();
    manager.BalloonToTop(L"ALL");
    EXPECT_EQ(log, (std::vector<std::wstring>{L"side:raise", L"Ab:raise", L"#bal00:raise"}));
    manager.BalloonToTop(L"nobody");
    EXPECT_EQ(manager.StackingList().back(), made[0].get());
}

// Docking walks the stacking list, which BalloonToTop reorders, not the map.
TEST_F(BalloonManagerTest, DockingTakesEveryBalloonAlongInStackingOrder) {
    GameObject view;
    // After this the stacking order is side, Ab, #bal00 while the map order is #bal00, Ab, side,
    // so the log tells the two walks apart.
    manager.BalloonToTop(L"");
    log.clear();
    manager.FollowView(&view);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"side:follow", L"Ab:follow", L"#bal00:follow"}));
}

TEST_F(BalloonManagerTest, FanOutsVisitEveryBalloonInMapOrder) {
    manager.DeactivateAll();
    manager.SetScaleAll(0.5);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"#bal00:deactivate", L"Ab:deactivate", L"side:deactivate",
                                              L"#bal00:scale", L"Ab:scale", L"side:scale"}));
}
