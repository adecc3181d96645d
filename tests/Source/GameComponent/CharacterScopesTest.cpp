/*
 * Checks how a character's state reaches the script variables. CharacterScopes ties an obj scope
 * to the global one, with box and target below it; PublishCharacterVariables fills obj and box,
 * and PublishEventAreaVariables fills target. Sizes and cursor positions arrive in screen pixels
 * and are published divided by the scale. Each test builds its own scopes, while the global scope
 * is shared by them all.
 */
#include "Source/GameComponent/CharacterScopes.h"

#include <gtest/gtest.h>

using namespace Vorn::GameComponent;

namespace {

// Looks in the given scope itself, so a value published to the wrong scope is not found through a
// parent.
double Number(Vorn::Interpreter::ParamScope& scope, const wchar_t* name) { return scope.FindLocal(name).number; }

TEST(CharacterScopes, ObjHangsUnderGlobalWithBoxAndTargetBelow) {
    CharacterScopes scopes;
    EXPECT_EQ(scopes.obj.Parent(), &GlobalScope());
    EXPECT_EQ(scopes.obj.FindChild(L"box"), &scopes.box);
    EXPECT_EQ(scopes.obj.FindChild(L"target"), &scopes.target);
    EXPECT_EQ(GlobalScope().Name(), L"global");
}

// Lengths in pixels are divided by the scale: 800 / 2 = 400 and the cursor's 100 / 2 = 50. The
// order position is already in order units, so X stays 7.
TEST(CharacterScopes, BoxIsTheReferenceSizeInUnscaledUnits) {
    CharacterScopes scopes;
    CharacterState state;
    state.scale = 2.0;
    state.referenceSize = {800.0, 600.0};
    state.cursor = {100.0, 50.0};
    state.orderPosition = {7.0, 9.0};
    PublishCharacterVariables(scopes, state);
    EXPECT_DOUBLE_EQ(Number(scopes.box, L"Right"), 400.0);
    EXPECT_DOUBLE_EQ(Number(scopes.box, L"Width"), 400.0);
    EXPECT_DOUBLE_EQ(Number(scopes.box, L"Bottom"), 300.0);
    EXPECT_DOUBLE_EQ(Number(scopes.box, L"Left"), 0.0);
    EXPECT_DOUBLE_EQ(Number(scopes.obj, L"MouseX"), 50.0);
    EXPECT_DOUBLE_EQ(Number(scopes.obj, L"MouseY"), 25.0);
    EXPECT_DOUBLE_EQ(Number(scopes.obj, L"X"), 7.0);
    EXPECT_DOUBLE_EQ(Number(scopes.obj, L"Scale"), 2.0);
}

// Zero is the published value here because 800 / 0.0 would hand infinity to the scripts.
TEST(CharacterScopes, ScaleZeroPublishesZeroInsteadOfDividing) {
    CharacterScopes scopes;
    CharacterState state;
    state.scale = 0.0;
    state.referenceSize = {800.0, 600.0};
    state.cursor = {100.0, 50.0};
    PublishCharacterVariables(scopes, state);
    EXPECT_EQ(Number(scopes.box, L"Width"), 0.0);
    EXPECT_EQ(Number(scopes.obj, L"MouseX"), 0.0);
}

// hasSender is left at its default, so X to Height repeat the area and the texts are empty, which
// lets a script read target in both cases.
TEST(CharacterScopes, EventAreaWithoutSenderFillsTargetFromTheArea) {
    CharacterScopes scopes;
    EventArea event;
    event.area = {10.0, 20.0, 30.0, 40.0};
    PublishEventAreaVariables(scopes, event, 1.0);
    EXPECT_EQ(scopes.target.FindLocal(L"Id").text, L"");
    EXPECT_EQ(scopes.target.FindLocal(L"Name").text, L"");
    EXPECT_DOUBLE_EQ(Number(scopes.target, L"X"), 10.0);
    EXPECT_DOUBLE_EQ(Number(scopes.target, L"Y"), 20.0);
    EXPECT_DOUBLE_EQ(Number(scopes.target, L"Width"), 30.0);
    EXPECT_DOUBLE_EQ(Number(scopes.target, L"Height"), 40.0);
    EXPECT_DOUBLE_EQ(Number(scopes.target, L"EventAreaHeight"), 40.0);
}

// Sender and area are both divided by the scale, but stay apart: X is 100 / 2 = 50 from the
// sender, EventAreaX is 2 / 2 = 1 from the area.
TEST(CharacterScopes, EventAreaWithSenderTakesItsRectangle) {
    CharacterScopes scopes;
    EventArea event;
    event.hasSender = true;
    event.senderId = L"moth";
    event.senderName = L"Moth";
    event.senderRect = {100.0, 200.0, 64.0, 32.0};
    event.area = {2.0, 4.0, 6.0, 8.0};
    PublishEventAreaVariables(scopes, event, 2.0);
    EXPECT_EQ(scopes.target.FindLocal(L"Id").text, L"moth");
    EXPECT_EQ(scopes.target.FindLocal(L"Name").text, L"Moth");
    EXPECT_DOUBLE_EQ(Number(scopes.target, L"X"), 50.0);
    EXPECT_DOUBLE_EQ(Number(scopes.target, L"Width"), 32.0);
    EXPECT_DOUBLE_EQ(Number(scopes.target, L"EventAreaX"), 1.0);
}

}  // namespace
