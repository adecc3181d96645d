#pragma once
#include <cstdint>
#include <string>

#include "Framework/Counter/RootCounter.h"
#include "Source/GameComponent/ScriptObject/BoxLayout.h"
#include "Source/GameComponent/ScriptObject/CodeRunners.h"
#include "Source/GameComponent/ScriptObject/ScriptObject.h"
#include "Source/GameComponent/ScriptObject/TextLayerBalloon.h"
#include "Source/GameComponent/ScriptObject/TextLayerSettings.h"
#include "Source/GameComponent/ScriptObject/TextStyle.h"
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::Script {
class ScriptRecord;
struct RecordSection;
}  // namespace Vorn::Script

namespace Vorn::GameComponent {

// Types a balloon's text: evaluates the record's Text lines one by one and
// reveals the runs they add glyph by glyph at the style's speed.
class TextLayerObject : public ScriptObject {
public:
    static constexpr int NextLine = 0;
    static constexpr int Waiting = 1;
    static constexpr int Revealing = 2;
    static constexpr int TypingDone = 3;

    static constexpr std::uint32_t NormalLinkColour = 0xff0077ccu;
    static constexpr std::uint32_t HoverLinkColour = 0xff00bbccu;
    static constexpr std::uint32_t PressedLinkColour = 0xff00ffddu;

    // Starts at once when a record is given.
    TextLayerObject(TextLayerBalloon* balloon, Interpreter::ScriptEngine* engine, const Script::ScriptRecord* record);
    ~TextLayerObject() override = default;

    int GetKind() const override { return TextLayerKind; }
    void Update() override;
    void Draw();

    bool HoverAt(Marl::Graphics::Point point);
    bool PressAt(Marl::Graphics::Point point);
    bool ReleaseAt(Marl::Graphics::Point point);

    // For the text-layer built-ins, while a Text line is evaluated.
    void QueueOpen(int sizeStep, int opacityStep);
    void QueueClose(int sizeStep, int opacityStep);
    void ApplyTextStyle(const std::wstring& name);
    void AddLinkText(Interpreter::TokenList code, const std::wstring& label);
    void SetLinkTextColors(const std::wstring& normal, const std::wstring& hover, const std::wstring& pressed);
    // Later links only; a flag left out is off.
    void SetLinkTextUnderlines(bool normal, bool hover, bool pressed);
    // Style changes for the next run; the next line follows in this update.
    void SetFontName(const std::wstring& name);
    void SetFontSize(int size);
    void SetFontColor(const std::wstring& colour);
    void SetFontQuality(const std::wstring& quality);
    void SetSpeed(int speed);
    // Pauses the typing: the next line comes in the frames-th update from
    // now, in the next one for 0 or 1.
    void Wait(int frames);
    // Removes every text and link laid out so far and starts revealing anew.
    void ClearText();
    int StepTyping();
    void AddText(const std::wstring& text);

    TextStyle& Style() { return style_; }
    int TypingState() const { return typingState_; }
    void SetTypingState(int state) { typingState_ = state; }
    Marl::Counter::RootCounter& WaitCounter() { return waitCounter_; }
    const Marl::Counter::RootCounter& RevealCounter() const { return revealCounter_; }
    int Shown() const { return shown_; }
    bool& LinkUnderline(int look) { return linkUnderlines_[look]; }
    std::uint32_t LinkColour(int look) const { return linkColours_[look]; }
    BoxLayout& Box() { return box_; }
    const TextLayerSettings& Settings() const { return settings_; }
    const Script::ScriptRecord* Record() const { return record_; }

private:
    void Start();
    void StartReveal(int before);
    // Evaluates one expression with the layer's text layer set on the engine.
    bool InArea(Marl::Graphics::Point point) const;

    TextLayerBalloon* balloon_;
    Interpreter::ScriptEngine* engine_;
    const Script::ScriptRecord* record_;
    TextLayerSettings settings_;
    const Script::RecordSection* textSection_ = nullptr;
    TextStyle style_;
    std::uint32_t linkColours_[3] = {NormalLinkColour, HoverLinkColour, PressedLinkColour};
    bool linkUnderlines_[3] = {false, false, false};
    int typingState_ = NextLine;
    Marl::Counter::RootCounter lineCounter_;
    Marl::Counter::RootCounter revealCounter_;
    int shown_ = 0;
    Marl::Counter::RootCounter waitCounter_;
    BoxLayout box_;
    CodeLoopObject codeLoop_;
    Interpreter::ParamScope scope_;
};

}  // namespace Vorn::GameComponent
