#pragma once
#include <cstdint>
#include <string>

#include "Framework/Graphics/FontDescription.h"

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

// The look and typing speed of the text a text layer adds next.
struct TextStyle {
    static constexpr int DefaultFontSize = 14;
    static constexpr int DefaultSpeed = 20;

    Interpreter::ScriptEngine* engine = nullptr;
    std::wstring funcName;
    std::wstring fontName;
    int fontSize = DefaultFontSize;
    std::uint32_t fontColor = 0xff000000u;
    int fontQuality = Marl::Graphics::GlyphFormatGray8;
    // Glyphs per second.
    int speed = DefaultSpeed;
    bool flagUnderline = false;

    // Fills the style from a TEXT_STYLE_REG record's Config.
    void Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record);
    Marl::Graphics::FontDescription MakeFont() const;
};

// "Low" gives one-bit glyphs, any other text the 64-level grey ones.
int FontQualityFromText(const std::wstring& text);

}  // namespace Vorn::GameComponent
