/*
 * Checks the defaults of a text style, the font description made from it, and how Read fills it
 * from a script record. A zero size or speed in the record ends up as the default, while other
 * values, negative speeds included, are kept.
 */
#include "Source/GameComponent/ScriptObject/TextStyle.h"

#include <gtest/gtest.h>

#include "Source/Interpreter/ScriptException.h"
#include "tests/Source/GameComponent/RecordFixture.h"

using Vorn::GameComponent::TextStyle;

namespace {
class TextStyleTest : public RecordTest::RecordFixture {};
}  // namespace

TEST_F(TextStyleTest, DefaultsAndTheirFont) {
    TextStyle style;
    EXPECT_EQ(style.fontSize, 14);
    EXPECT_EQ(style.speed, 20);
    EXPECT_EQ(style.fontColor, 0xff000000u);
    EXPECT_EQ(style.fontQuality, Marl::Graphics::GlyphFormatGray8);
    style.fontColor = 0xff112233u;
    style.flagUnderline = true;
    style.fontQuality = Marl::Graphics::GlyphFormatMono;
    Marl::Graphics::FontDescription font = style.MakeFont();
    EXPECT_EQ(font.colour, 0xff112233u);
    EXPECT_EQ(font.glyphFormat, Marl::Graphics::GlyphFormatMono);
    EXPECT_NE(font.font.lfUnderline, 0);
    // In a LOGFONT a negative height asks for the character height, a positive one for the height
    // of the whole cell.
    EXPECT_LT(font.font.lfHeight, 0);
}

TEST_F(TextStyleTest, ReadsARecordWithZeroesAsDefaults) {
    Load(R"(<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = big
FontName = "IPAGothic"
FontSize = 0
FontQuality = "Low"
FontColor = "FFFF0000"
Speed = 0
FlagUnderline = true
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = small
FontSize = 9
FontQuality = "low"
FontColor = "Navy"
Speed = -2
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>
)");
    TextStyle big;
    // Both exceptions carry their own message, and catching them here puts that text into the test
    // output when the record is rejected.
    try {
        big.Read(engine, Record(L"big"));
    } catch (const RecordTest::FatalShown& e) {
        FAIL() << std::string(e.message.begin(), e.message.end());
    } catch (const Vorn::Interpreter::ScriptException& e) {
        FAIL() << "script " << std::string(e.Message().begin(), e.Message().end());
    }
    EXPECT_EQ(big.funcName, L"big");
    EXPECT_EQ(big.fontName, L"IPAGothic");
    // The record says 0 for both size and speed, so 14 and 20 are the defaults.
    EXPECT_EQ(big.fontSize, 14);
    EXPECT_EQ(big.fontQuality, Marl::Graphics::GlyphFormatMono);
    EXPECT_EQ(big.fontColor, 0xffff0000u);
    EXPECT_EQ(big.speed, 20);
    EXPECT_TRUE(big.flagUnderline);
    // Read keeps the address of the engine it was given.
    EXPECT_EQ(big.engine, &engine);

    TextStyle small;
    small.Read(engine, Record(L"small"));
    EXPECT_EQ(small.fontSize, 9);
    EXPECT_EQ(small.fontQuality, Marl::Graphics::GlyphFormatGray8) << "only exactly Low";
    EXPECT_EQ(small.fontColor, 0xff000080u);
    // Only zero is replaced, since a negative speed is a valid slow pace.
    EXPECT_EQ(small.speed, -2);
    EXPECT_FALSE(small.flagUnderline);
}
