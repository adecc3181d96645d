/*
 * Stands in for the balloon that an order draws on and reports to. Calls from the order are
 * answered from public fields that a test sets beforehand, such as images, scale and muted, or are
 * recorded in fields it reads afterwards, such as pushed, cursor and staleMarks. Pictures and text
 * go into the same 64 by 64 buffer, so PixelAt sees the combined result.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Graphics/Image32.h"
#include "Source/GameComponent/ScriptObject/BalloonOrderHost.h"
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace BalloonTest {

// A balloon as its order sees it: a draw buffer, a scope "bal", a scale,
// images from the map below, and what it is asked to do kept.
class FakeBalloon : public Vorn::GameComponent::BalloonOrderHost {
public:
    // Only a reference to the engine is kept, so the engine must outlive this object.
    explicit FakeBalloon(Vorn::Interpreter::ScriptEngine& engine) : buffer(64, 64), bal(L"bal"), engine_(engine) {}

    Vorn::Interpreter::ScriptEngine& Engine() override { return engine_; }
    Marl::Graphics::PaintDevice* GetDrawBuffer() override { return &buffer; }
    void MarkContentStale() override { ++staleMarks; }
    // An unknown name gives null instead of an error.
    std::shared_ptr<Marl::Graphics::Image32> FindImage(const std::wstring& name) override {
        auto found = images.find(name);
        return found == images.end() ? nullptr : found->second;
    }
    Marl::Media::WaveData* FindSound(const std::wstring&) override { return nullptr; }
    bool IsMuted() const override { return muted; }
    Marl::Graphics::PaintDevice* GetTextBuffer() override { return &buffer; }
    // Writes the same field as SetViewCursor, so cursor holds whichever was asked for last.
    void ShowLinkCursor() override { cursor = HandCursorMark; }
    Marl::Graphics::Vector2 CursorInContent() const override { return cursorInContent; }
    Vorn::Interpreter::ScriptEngine* LinkEngine() override { return &engine_; }
    void PushTransition(const Vorn::GameComponent::BalloonTransition& t) override { pushed.push_back(t); }
    Vorn::Interpreter::ParamScope& BalloonScope() override { return bal; }
    double GetScale() const override { return scale; }
    double EffectiveScale() const override { return effectiveScale; }
    void SetViewCursor(Marl::Gui::CursorHandle c) override { cursor = c; }

    // Pixels are stored row by row. The coordinates are not checked and must lie within the
    // buffer.
    std::uint32_t PixelAt(int x, int y) const { return buffer.Pixels()[y * buffer.Width() + x]; }

    // A marker to compare with, not a real cursor handle; it must not be passed to the system.
    static inline const Marl::Gui::CursorHandle HandCursorMark = reinterpret_cast<Marl::Gui::CursorHandle>(1);

    Marl::Graphics::BufferedImage buffer;
    Vorn::Interpreter::ParamScope bal;
    std::map<std::wstring, std::shared_ptr<Marl::Graphics::Image32>> images;
    std::vector<Vorn::GameComponent::BalloonTransition> pushed;
    // Far outside the buffer, so the pointer is over nothing until a test moves it.
    Marl::Graphics::Vector2 cursorInContent{-1000, -1000};
    Marl::Gui::CursorHandle cursor = nullptr;
    double scale = 1.0;
    double effectiveScale = 1.0;
    int staleMarks = 0;
    bool muted = false;

private:
    Vorn::Interpreter::ScriptEngine& engine_;
};

}  // namespace BalloonTest
