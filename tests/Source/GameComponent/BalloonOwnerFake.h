#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Graphics/Image32.h"
#include "Source/GameComponent/BalloonOwner.h"
#include "Source/GameComponent/GameObject.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace BalloonTest {

// A character as its balloons see it: a shown node beside them in the
// tree, images from the map below, and its raises and commands counted.
class FakeSpeaker : public Vorn::GameComponent::BalloonOwner {
public:
    FakeSpeaker(Vorn::Interpreter::ScriptEngine& engine, Vorn::GameComponent::GameObject& parent)
        : node(new Vorn::GameComponent::GameObject(&parent)), engine_(engine) {
        node->Show();
    }

    Vorn::GameComponent::GameObject& Node() override { return *node; }
    Vorn::Interpreter::ScriptEngine& Engine() override { return engine_; }
    std::shared_ptr<Marl::Graphics::Image32> FindImage(const std::wstring& name) override {
        auto found = images.find(name);
        return found == images.end() ? nullptr : found->second;
    }
    Marl::Media::WaveData* FindSound(const std::wstring&) override { return nullptr; }
    bool IsMuted() const override { return muted; }
    void Raise() override { ++raises; }
    void QueueCommand(Vorn::Interpreter::TokenList code) override { commands.push_back(std::move(code)); }

    // Owned by the tree parent.
    Vorn::GameComponent::GameObject* node;
    std::map<std::wstring, std::shared_ptr<Marl::Graphics::Image32>> images;
    std::vector<Vorn::Interpreter::TokenList> commands;
    int raises = 0;
    bool muted = false;

private:
    Vorn::Interpreter::ScriptEngine& engine_;
};

}  // namespace BalloonTest
