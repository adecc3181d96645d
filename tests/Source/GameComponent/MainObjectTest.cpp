#include "Source/GameComponent/MainObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Source/GameComponent/BalloonObject.h"
#include "Source/GameComponent/DesktopObject.h"
#include "Source/GameComponent/ZOrderQueue.h"
#include "tests/Source/GameComponent/CharacterFolderFixture.h"

using Vorn::GameComponent::MainObject;

namespace {

// The point is in the window's client pixels whatever the scale, and stays
// signed when the cursor is left of or above the window.
TEST(MainObject, TrayMenuPointIsSignedClientPixels) {
    struct Case {
        Marl::Graphics::Point cursor;
        Marl::Graphics::Vector2 position;
        Marl::Graphics::Point expected;
    };
    const Case cases[] = {
        {{500, 400}, {300.0, 200.0}, {200, 200}},
        {{100, 50}, {300.0, 200.0}, {-200, -150}},
        {{0, 0}, {0.0, 0.0}, {0, 0}},
        {{10, 10}, {2.5, 3.5}, {7, 6}},
    };
    for (const Case& c : cases) {
        Marl::Graphics::Point got = MainObject::TrayMenuPoint(c.cursor, c.position);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
    }
}

}  // namespace

namespace {

using namespace Vorn::GameComponent;

// A main character with a named balloon besides "#bal00".
const std::string Lantern = R"(<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = Initial
ObjectID = "MAIN_OBJECT"
FuncListStart = glow
</SET_CONFIG>
</FUNC_INITIAL_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = glow
FuncNameMotion = "still"
</SET_CONFIG>
</FUNC_ORDER_REG>
)" + CharacterTest::StillMotion + R"(<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = hello
BalloonName = "talk"
</SET_CONFIG>
</FUNC_BALLOON_ORDER_REG>
)";

class MainObjectZ : public CharacterTest::CharacterFolderFixture {
protected:
    MainObjectZ() {
        WriteCharacter(L"MAIN_OBJECT", L"main.func", Lantern, 0xFFE0A040u);
        lantern = std::make_unique<MainObject>(root / L"Data");
    }
    ~MainObjectZ() override {
        lantern.reset();
        DrainZOrderQueue();
    }

    std::vector<BalloonObject*> Balloons() { return CharacterTest::BalloonViews(*lantern); }

    std::unique_ptr<MainObject> lantern;
};

}  // namespace

// Whatever z it is given, the main character stays behind every sibling
// and its balloons, those made with it and those made later, stand at that
// z + 1e8, in front of every other character and its balloons.
TEST_F(MainObjectZ, ItsBalloonsStandAtTheGivenZPlusOneHundredMillion) {
    ASSERT_EQ(Balloons().size(), 2u);
    for (BalloonObject* balloon : Balloons()) {
        ASSERT_NE(balloon, nullptr);
        EXPECT_DOUBLE_EQ(balloon->GameObject::GetZ(), 1e8);
    }
    EXPECT_DOUBLE_EQ(lantern->GameObject::GetZ(), -1e11);

    for (double z : {5.0, -3.0, 2e8}) {
        lantern->SetZ(z);
        for (BalloonObject* balloon : Balloons()) EXPECT_DOUBLE_EQ(balloon->GameObject::GetZ(), z + 1e8) << z;
        EXPECT_DOUBLE_EQ(lantern->GameObject::GetZ(), -1e11) << z;
    }
    BalloonManager* manager = static_cast<Vorn::Interpreter::BuiltinCaller&>(*lantern).Balloons();
    auto* late = dynamic_cast<BalloonObject*>(manager->GetOrCreateBalloon(L"late"));
    ASSERT_NE(late, nullptr);
    EXPECT_DOUBLE_EQ(late->GameObject::GetZ(), 2e8 + 1e8);

    // In the desktop's list the lantern comes first and its balloons last.
    DrainZOrderQueue();
    const std::vector<GameObject*>& children = DesktopObject::Instance().Children();
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children.front(), lantern.get());
    for (BalloonObject* balloon : Balloons())
        EXPECT_NE(std::find(children.end() - 3, children.end(), balloon), children.end());
}
