/*
 * Checks that image layers read their settings from a script record, move by their parameter line
 * once per Update and draw into the fake character's picture. The fixture loads the records and
 * supplies a 2 x 2 blue image; tests then build a layer, update it, draw it and look at single
 * pixels or at the count of stale marks, by which a layer asks to be drawn again.
 */
#include <gtest/gtest.h>

#include "Source/GameComponent/ScriptObject/ImageLayerObject.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "tests/Source/GameComponent/RecordFixture.h"
#include "tests/Source/GameComponent/ScriptObject/OrderOwnerFake.h"

using namespace Vorn::GameComponent;
using Marl::Graphics::Vector2;
using OrderTest::FakeCharacter;

namespace {

constexpr std::uint32_t Blue = 0xFF0000FF;

// "drift" moves and starts at a half pixel, "still" and "spin" stand, and "lost" names an image
// the character does not have and has no parameter line.
const char* const Layers = R"(<FUNC_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = drift
ImageName = "dot.png"
Width = -2
Height = 2
PosX = 10.5
PosY = 3
Flip = V
</SET_CONFIG>
<SET_PARAM>
0, 0, 1, 0, 5, "", ""
</SET_PARAM>
<SET_CODE_INIT>
number $layerInit = PosX + Width
</SET_CODE_INIT>
</FUNC_IMAGE_LAYER_REG>
<FUNC_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = still
ImageName = "dot.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_IMAGE_LAYER_REG>
<FUNC_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = spin
ImageName = "dot.png"
PosX = 11
PosY = 3
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_IMAGE_LAYER_REG>
<FUNC_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = lost
ImageName = "none.png"
</SET_CONFIG>
</FUNC_IMAGE_LAYER_REG>
)";

class ImageLayer : public RecordTest::RecordFixture {
protected:
    ImageLayer() : character(engine, obj) {
        Load(Layers);
        character.images[L"dot.png"] = OrderTest::FilledImage(2, 2, Blue);
    }
    FakeCharacter character;
};

}  // namespace

TEST_F(ImageLayer, SettingsMirrorByNegativeSizesAndTheScopeHoldsThem) {
    ImageLayerObject layer(character, &Record(L"drift"));
    EXPECT_EQ(layer.Settings().width, 2);
    // The sign of Width = -2 becomes the horizontal flip while the stored width is 2; Flip = V
    // adds the vertical one.
    EXPECT_EQ(layer.Settings().flip, FlipHorizontal | FlipVertical);
    EXPECT_EQ(layer.GetPosition(), (Vector2{10.5, 3}));
    EXPECT_EQ(layer.GetKind(), ImageLayerKind);
    EXPECT_EQ(character.Objects().Find(L"drift"), &layer);
}

TEST_F(ImageLayer, AStepOfOneMovesOnePixelAFrameAndIsDrawnThere) {
    ImageLayerObject layer(character, &Record(L"drift"));
    // Taken after construction, so that only marks made by Update are counted.
    int marks = character.staleMarks;
    for (int i = 0; i < 3; ++i) layer.Update();
    EXPECT_EQ(layer.GetPosition(), (Vector2{13.5, 3}));
    EXPECT_EQ(character.staleMarks, marks + 3);
    layer.Draw();
    // At 13.5 the 2 x 2 image covers columns 13 and 14: the fraction is dropped when drawing but
    // kept in the position.
    EXPECT_EQ(character.PixelAt(13, 3), Blue);
    EXPECT_EQ(character.PixelAt(14, 4), Blue);
    EXPECT_EQ(character.PixelAt(12, 3), 0u);
    EXPECT_EQ(character.PixelAt(15, 3), 0u);
}

TEST_F(ImageLayer, StandingStillMarksNothingAndAngleZeroDrawsUnrotated) {
    ImageLayerObject layer(character, &Record(L"still"));
    layer.Update();
    // The first update may still mark the layer, so counting starts after it.
    int marks = character.staleMarks;
    layer.Update();
    layer.Update();
    EXPECT_EQ(character.staleMarks, marks);

    layer.SetRotation({1, 1}, 90.0);
    layer.SetRotation({1, 1}, 0.0);
    layer.Draw();
    EXPECT_EQ(character.PixelAt(0, 0), Blue);
    EXPECT_EQ(character.PixelAt(1, 1), Blue);
    EXPECT_EQ(character.PixelAt(2, 2), 0u);
}

TEST_F(ImageLayer, ARotatedLayerTurnsAboutItsCentre) {
    ImageLayerObject layer(character, &Record(L"spin"));
    layer.Update();
    // The pivot counts from the layer's own corner. About the picture's origin, half a turn would
    // carry the layer to negative coordinates.
    layer.SetRotation({0, 0}, 180.0);
    layer.Draw();
    // Unturned it covers (11..12, 3..4); turned half round about its
    // top-left corner it reaches up and to the left of that corner.
    EXPECT_EQ(character.PixelAt(12, 4), 0u);
    // Turned about (11, 3), the square from 11 to 13 and 3 to 5 lands on 9 to 11 and 1 to 3.
    EXPECT_EQ(character.PixelAt(10, 2), Blue);
}

TEST_F(ImageLayer, AMissingImageAndNoParamLineDoNotFail) {
    ImageLayerObject layer(character, &Record(L"lost"));
    layer.Update();
    layer.Draw();
    EXPECT_EQ(layer.GetSize(), (Vector2{0, 0}));
    ImageLayerObject empty(character, nullptr);
    empty.Update();
    empty.Draw();
    EXPECT_EQ(character.Objects().Find(L""), nullptr);
}
