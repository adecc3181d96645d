/*
 * Turns the numbered config values of a script record into a text style, and that style into a
 * font description. Read overwrites every field, so nothing of an earlier style survives, and
 * MakeFont then uses whatever the fields hold.
 */
#include "Source/GameComponent/ScriptObject/TextStyle.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/GameComponent/ScriptObject/TextStyleColor.h"

namespace Vorn::GameComponent {

namespace {
enum Slot { FuncName = 1, FontName = 2, FontSize = 3, FontQuality = 4, FontColor = 5, Speed = 6, FlagUnderline = 8 };
}

int FontQualityFromText(const std::wstring& text) {
    // The match is exact and case-sensitive: "low" or an empty text gives the grey glyphs.
    return text == L"Low" ? Marl::Graphics::GlyphFormatMono : Marl::Graphics::GlyphFormatGray8;
}

void TextStyle::Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record) {
    this->engine = &engine;
    funcName = ReadConfigText(engine, record, FuncName);
    fontName = ReadConfigText(engine, record, FontName);
    fontSize = ReadConfigInt(engine, record, FontSize);
    // Zero stands for the default: 0 becomes 14, while 9 stays 9.
    if (fontSize == 0) fontSize = DefaultFontSize;
    fontColor = ParseColor(ReadConfigText(engine, record, FontColor));
    fontQuality = FontQualityFromText(ReadConfigText(engine, record, FontQuality));
    speed = ReadConfigInt(engine, record, Speed);
    if (speed == 0) speed = DefaultSpeed;
    flagUnderline = ReadConfigBool(engine, record, FlagUnderline);
}

Marl::Graphics::FontDescription TextStyle::MakeFont() const {
    return Marl::Graphics::FontDescription(fontSize, fontName, fontColor, fontQuality, flagUnderline);
}

}  // namespace Vorn::GameComponent
