/*
 * Runs a small state machine that evaluates a record's Text lines in turn and uncovers the glyphs
 * they add. Each Update runs the loop code and steps the typing inside the layer's scope, lays out
 * the box, then reveals glyphs up to the count held in revealCounter_. Built-ins called by a line
 * come back into this object to change the style, add links or pause, and the typingState_ they
 * leave behind decides the next step. Without both a record and an engine the layer stays idle.
 */
#include "Source/GameComponent/ScriptObject/TextLayerObject.h"

#include <memory>
#include <utility>

#include "Source/GameComponent/ScopePush.h"
#include "Source/GameComponent/ScriptObject/LinkTextLayout.h"
#include "Source/GameComponent/ScriptObject/TextLayout.h"
#include "Source/GameComponent/ScriptObject/TextStyleColor.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/Value.h"
#include "Source/Script/RecordKind.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::GameComponent {

namespace {

// Reveal counts in thirtieths of a glyph, so that a speed in glyphs a second
// is the step per frame at 30 frames a second.
constexpr int Thirtieths = 30;

Marl::Counter::RootCounter Counter(int value, int begin, int end, int step) {
    Marl::Counter::RootCounter c;
    c.value = value;
    c.begin = begin;
    c.end = end;
    c.step = step;
    return c;
}

// The engine types for this layer only while one step runs.
class TypingLayer {
public:
    TypingLayer(Interpreter::ScriptEngine& engine, TextLayerObject* layer) : engine_(engine) {
        engine_.SetTextLayer(layer);
    }
    // Runs on an exception too. It sets null, not the layer set before, so the steps of two layers
    // must not be nested.
    ~TypingLayer() { engine_.SetTextLayer(nullptr); }

private:
    Interpreter::ScriptEngine& engine_;
};

}  // namespace

TextLayerObject::TextLayerObject(TextLayerBalloon* balloon, Interpreter::ScriptEngine* engine,
                                 const Script::ScriptRecord* record)
    : balloon_(balloon),
      engine_(engine),
      record_(record),
      waitCounter_(Counter(0, 0, 2147483647, 1)),
      codeLoop_(engine),
      scope_(L"textLayer") {
    style_.engine = engine;
    box_.SetOwner(balloon);
    if (record_ != nullptr && engine_ != nullptr) Start();
}

// The scope is pushed first so that the settings and the init code are evaluated inside it.
// FuncName, Width and Height are set before RunCodeInit, which can therefore read them.
void TextLayerObject::Start() {
    ScopePush push(*engine_, scope_);
    settings_.Read(*engine_, *record_);
    // With a null map the layer gets its FuncName but cannot be found by name.
    PublishName(scope_, nullptr, settings_.funcName);
    scope_.SetNumber(L"Width", settings_.width);
    scope_.SetNumber(L"Height", settings_.height);

    style_ = TextStyle();
    style_.engine = engine_;
    if (!settings_.funcNameTextStyle.empty()) {
        const Script::ScriptRecord& found = engine_->Registry()->FindByName(settings_.funcNameTextStyle);
        // A record of another kind is ignored and the default style stays.
        if (found.Kind() == Script::TEXT_STYLE_REG) style_.Read(*engine_, found);
    }
    linkColours_[0] = NormalLinkColour;
    linkColours_[1] = HoverLinkColour;
    linkColours_[2] = PressedLinkColour;
    linkUnderlines_[0] = linkUnderlines_[1] = linkUnderlines_[2] = false;

    box_.Reset();
    box_.SetRect({static_cast<double>(settings_.posX), static_cast<double>(settings_.posY),
                  static_cast<double>(settings_.width), static_cast<double>(settings_.height)});

    // Points into the record, which must outlive the layer.
    textSection_ = &record_->GetSection(Script::TextSection);
    typingState_ = NextLine;
    shown_ = 0;
    lineCounter_ = Counter(0, 0, static_cast<int>(textSection_->lists.size()), 1);

    RunCodeInit(*engine_, record_);
    codeLoop_.SetRecord(record_);
}

void TextLayerObject::Update() {
    if (record_ == nullptr || engine_ == nullptr) return;
    {
        ScopePush push(*engine_, scope_);
        codeLoop_.RunCodeLoop();
        // A line that neither adds text nor waits leaves the state at NextLine, so several such
        // lines run in one update. The loop ends because each one advances lineCounter_, and past
        // the last line the state becomes TypingDone.
        while (StepTyping() == NextLine) {
        }
        // Must come before Reveal, which shows only glyphs whose laid-out cells lie inside their
        // run's rectangle.
        box_.UpdateLayout();
    }
    int n = revealCounter_.value / Thirtieths;
    // While waiting or done, an unchanged count means there is nothing to redraw. In the Revealing
    // state the box is refreshed even if no whole glyph was gained.
    if (n == shown_ && (typingState_ == Waiting || typingState_ == TypingDone)) return;
    shown_ = n;
    box_.Reveal(n);
    if (balloon_ != nullptr) balloon_->MarkContentStale();
}

void TextLayerObject::Draw() {
    if (record_ == nullptr) return;
    box_.DrawItems();
}

int TextLayerObject::StepTyping() {
    TypingLayer typing(*engine_, this);
    switch (typingState_) {
    case NextLine: {
        if (lineCounter_.AtEnd()) {
            typingState_ = TypingDone;
            break;
        }
        const Interpreter::TokenList& line = textSection_->lists[static_cast<std::size_t>(lineCounter_.value)];
        Interpreter::Value* value = engine_->EvaluateSetting(line, false);
        // Added after the evaluation, so a line that calls Wait and also yields text ends up
        // Revealing, not Waiting.
        AddText(value != nullptr ? value->ToString() : std::wstring());
        lineCounter_.StepToEnd();
        break;
    }
    case Waiting:
        if (waitCounter_.AtEnd()) typingState_ = NextLine;
        waitCounter_.StepToEnd();
        break;
    case Revealing:
        // The end is tested before stepping, so the frame that completes a run is shown before the
        // next line starts. Two glyphs at speed 30 go from 30 to 60, and the update after that
        // moves on.
        if (revealCounter_.AtEnd()) typingState_ = NextLine;
        revealCounter_.StepToEnd();
        break;
    default:
        break;
    }
    return typingState_;
}

// Takes the glyph count from before the run was added, so that earlier text stays shown. With 4
// glyphs before, 9 after and speed 15, the counter runs from 120 to 270; the first step gives 135,
// still 4 glyphs, and the second 150, which is 5.
void TextLayerObject::StartReveal(int before) {
    int after = box_.CountGlyphs();
    revealCounter_ = Counter(before * Thirtieths, before * Thirtieths, after * Thirtieths, style_.speed);
    typingState_ = Revealing;
    revealCounter_.StepToEnd();
}

void TextLayerObject::AddText(const std::wstring& text) {
    // Returns without touching the state, so a line that only called Wait keeps waiting.
    if (text.empty()) return;
    int before = box_.CountGlyphs();
    box_.AddItem(std::make_unique<TextLayout>(style_.MakeFont(), text));
    StartReveal(before);
}

void TextLayerObject::AddLinkText(Interpreter::TokenList code, const std::wstring& label) {
    if (code.empty()) return;
    int before = box_.CountGlyphs();
    Marl::Graphics::FontDescription looks[3];
    for (int i = 0; i < 3; ++i) {
        // Each look is the current style with its own colour and underline. The fonts are made
        // now, so later link settings do not reach this link.
        TextStyle look = style_;
        look.fontColor = linkColours_[i];
        look.flagUnderline = linkUnderlines_[i];
        looks[i] = look.MakeFont();
    }
    box_.AddItem(std::make_unique<LinkTextLayout>(looks[0], looks[1], looks[2], std::move(code), label));
    StartReveal(before);
}

void TextLayerObject::ApplyTextStyle(const std::wstring& name) {
    if (name.empty() || engine_ == nullptr || engine_->Registry() == nullptr) return;
    const Script::ScriptRecord& found = engine_->Registry()->FindByName(name);
    // An unsuitable name leaves both the style and the typing state as they were.
    if (found.Kind() != Script::TEXT_STYLE_REG) return;
    // The engine keeps the calling statement's place and values across this
    // nested evaluation.
    style_.Read(*engine_, found);
    typingState_ = NextLine;
}

void TextLayerObject::SetLinkTextColors(const std::wstring& normal, const std::wstring& hover,
                                        const std::wstring& pressed) {
    // An empty text keeps the colour that look already has.
    const std::wstring* texts[3] = {&normal, &hover, &pressed};
    for (int i = 0; i < 3; ++i)
        if (!texts[i]->empty()) linkColours_[i] = ParseColor(*texts[i]);
    typingState_ = NextLine;
}

void TextLayerObject::SetLinkTextUnderlines(bool normal, bool hover, bool pressed) {
    linkUnderlines_[0] = normal;
    linkUnderlines_[1] = hover;
    linkUnderlines_[2] = pressed;
    typingState_ = NextLine;
}

void TextLayerObject::SetFontName(const std::wstring& name) {
    style_.fontName = name;
    typingState_ = NextLine;
}

void TextLayerObject::SetFontSize(int size) {
    style_.fontSize = size;
    typingState_ = NextLine;
}

void TextLayerObject::SetFontColor(const std::wstring& colour) {
    style_.fontColor = ParseColor(colour);
    typingState_ = NextLine;
}

void TextLayerObject::SetFontQuality(const std::wstring& quality) {
    style_.fontQuality = FontQualityFromText(quality);
    typingState_ = NextLine;
}

void TextLayerObject::SetSpeed(int speed) {
    style_.speed = speed;
    typingState_ = NextLine;
}

// The first step is taken here. For 3 frames the counter stands at 1 after this call, the next two
// updates bring it to 3, and the third finds the end and goes on to the next line.
void TextLayerObject::Wait(int frames) {
    waitCounter_ = Counter(0, 0, frames, 1);
    typingState_ = Waiting;
    waitCounter_.StepToEnd();
}

void TextLayerObject::ClearText() {
    box_.Clear();
    revealCounter_.value = revealCounter_.begin;
    revealCounter_.tick = 0;
    shown_ = 0;
    typingState_ = NextLine;
    // The text drawn so far must go even when nothing more is revealed.
    if (balloon_ != nullptr) balloon_->MarkContentStale();
}

void TextLayerObject::QueueOpen(int sizeStep, int opacityStep) {
    if (balloon_ != nullptr) balloon_->PushTransition(BalloonTransition::Opening(sizeStep, opacityStep));
    // The layer itself does not wait for the transition; the next line follows at once.
    typingState_ = NextLine;
}

void TextLayerObject::QueueClose(int sizeStep, int opacityStep) {
    if (balloon_ != nullptr) balloon_->PushTransition(BalloonTransition::Closing(sizeStep, opacityStep));
    typingState_ = NextLine;
}

// A negative size extends left or up from the position: posX 100 with width -40 covers 60 up to
// but not including 100. A size of 0 contains no point.
bool TextLayerObject::InArea(Marl::Graphics::Point p) const {
    int left = settings_.width < 0 ? settings_.posX + settings_.width : settings_.posX;
    int right = settings_.width < 0 ? settings_.posX : settings_.posX + settings_.width;
    int top = settings_.height < 0 ? settings_.posY + settings_.height : settings_.posY;
    int bottom = settings_.height < 0 ? settings_.posY : settings_.posY + settings_.height;
    return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
}

bool TextLayerObject::HoverAt(Marl::Graphics::Point p) {
    return InArea(p) && box_.HoverAt({static_cast<double>(p.x), static_cast<double>(p.y)});
}

bool TextLayerObject::PressAt(Marl::Graphics::Point p) {
    return InArea(p) && box_.PressAt({static_cast<double>(p.x), static_cast<double>(p.y)});
}

bool TextLayerObject::ReleaseAt(Marl::Graphics::Point p) {
    // Has no area test, unlike hover and press, so a button let go outside the layer still reaches
    // the box.
    return box_.ReleaseAt({static_cast<double>(p.x), static_cast<double>(p.y)});
}

}  // namespace Vorn::GameComponent
