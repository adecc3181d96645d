#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Graphics/Image32.h"
#include "Source/GameComponent/CharacterInfo.h"
#include "Source/GameComponent/EventRequest.h"
#include "Source/GameComponent/GameObject.h"
#include "Source/GameComponent/ScriptObject/OrderObject.h"
#include "Source/GameComponent/ScriptObject/OrderOwner.h"
#include "Source/GameComponent/ScriptObject/ScriptObjectMap.h"
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace OrderTest {

// A plain tree node standing in for the character's view.
class FakeNode : public Vorn::GameComponent::GameObject {
public:
    explicit FakeNode(GameObject* parent = nullptr) : GameObject(parent) {}
};

// An image of the given size, every pixel the colour, premultiplied.
inline std::shared_ptr<Marl::Graphics::Image32> FilledImage(int width, int height, std::uint32_t colour) {
    auto image = std::make_shared<Marl::Graphics::Image32>(width, height);
    for (int i = 0; i < width * height; ++i) image->Pixels()[i] = colour;
    image->Buffer()->Premultiply();
    return image;
}

// A horizontal strip of cells, cell i filled with colours[i].
inline std::shared_ptr<Marl::Graphics::Image32> StripImage(int cell, int height,
                                                           const std::vector<std::uint32_t>& colours) {
    int width = cell * static_cast<int>(colours.size());
    auto image = std::make_shared<Marl::Graphics::Image32>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image->Pixels()[y * width + x] = colours[static_cast<size_t>(x / cell)];
    }
    image->Buffer()->Premultiply();
    return image;
}

// A character as the order sees it: records come from the test's engine,
// assets from the maps below, and everything it is asked to do is kept.
class FakeCharacter : public Vorn::GameComponent::OrderOwner {
public:
    FakeCharacter(Vorn::Interpreter::ScriptEngine& engine, Vorn::Interpreter::ParamScope& obj,
                  Vorn::GameComponent::GameObject* parent = nullptr)
        : engine_(engine), obj_(obj), node_(new FakeNode(parent)), ownsNode_(parent == nullptr),
          buffer_(std::make_shared<Marl::Graphics::Image32>(128, 128)), order_(*this) {
        buffer_->Buffer()->Premultiply();
    }
    ~FakeCharacter() override {
        if (ownsNode_) delete node_;
    }

    Vorn::GameComponent::GameObject& Node() override { return *node_; }
    Vorn::GameComponent::OrderObject& GetOrder() override { return order_; }
    Vorn::Interpreter::ScriptEngine& Engine() override { return engine_; }
    Vorn::Interpreter::ParamScope& ObjScope() override { return obj_; }
    Vorn::GameComponent::ScriptObjectMap& Objects() override { return objects; }
    const Vorn::GameComponent::CharacterInfo& Info() const override { return info; }
    Marl::Graphics::PaintDevice* GetDrawBuffer() override { return buffer_.get(); }
    void MarkContentStale() override { ++staleMarks; }
    std::shared_ptr<Marl::Graphics::Image32> FindImage(const std::wstring& name) override {
        auto found = images.find(name);
        return found == images.end() ? nullptr : found->second;
    }
    Marl::Media::WaveData* FindSound(const std::wstring&) override { return nullptr; }
    Marl::Gui::CursorHandle FindCursor(const std::wstring& name) override {
        auto found = cursors.find(name);
        return found == cursors.end() ? nullptr : found->second;
    }
    void PushEventRequest(const Vorn::GameComponent::EventRequest& request) override { requests.push_back(request); }
    bool IsActive() const override { return active; }
    bool IsMuted() const override { return muted; }
    void SetCurrentCursor(Marl::Gui::CursorHandle cursor) override { currentCursor = cursor; }
    void EndDrag() override { ++dragEnds; }
    void QueueBalloonCall(const std::wstring& name) override { balloonCalls.push_back(name); }
    std::vector<OrderOwner*> RegisteredCharacters() override { return registered; }
    Marl::Graphics::Point DesktopCursorPosition() override { return cursorAt; }
    bool RunMenuCommand(int commandId, const CodeRunner& run) override {
        auto found = menuCode.find(commandId);
        if (found == menuCode.end()) return false;
        run(found->second);
        return true;
    }

    // Starts the order of that record as the character's StartOrder does.
    void StartOrder(const Vorn::Script::ScriptRecord& record) {
        objects.Clear();
        order_.SetRecord(&record);
        order_.Start();
    }
    Marl::Graphics::Image32& Buffer() { return *buffer_; }
    std::uint32_t PixelAt(int x, int y) { return buffer_->Pixels()[y * buffer_->Width() + x]; }

    Vorn::GameComponent::ScriptObjectMap objects;
    Vorn::GameComponent::CharacterInfo info;
    std::map<std::wstring, std::shared_ptr<Marl::Graphics::Image32>> images;
    std::map<std::wstring, Marl::Gui::CursorHandle> cursors;
    std::map<int, Vorn::Interpreter::TokenList> menuCode;
    std::vector<Vorn::GameComponent::EventRequest> requests;
    std::vector<std::wstring> balloonCalls;
    std::vector<OrderOwner*> registered;
    Marl::Graphics::Point cursorAt;
    Marl::Gui::CursorHandle currentCursor = nullptr;
    int staleMarks = 0;
    int dragEnds = 0;
    bool active = true;
    bool muted = false;

private:
    Vorn::Interpreter::ScriptEngine& engine_;
    Vorn::Interpreter::ParamScope& obj_;
    Vorn::GameComponent::GameObject* node_;
    bool ownsNode_;
    std::shared_ptr<Marl::Graphics::Image32> buffer_;
    Vorn::GameComponent::OrderObject order_;
};

}  // namespace OrderTest
