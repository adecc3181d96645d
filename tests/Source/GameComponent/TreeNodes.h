#pragma once
#include <string>
#include <vector>

#include "Framework/Graphics/PaintDevice.h"
#include "Source/GameComponent/GameObject.h"

namespace TreeNodes {

// A device that only has to exist: hit tests ask for a window owner.
class FakeDevice : public Marl::Graphics::PaintDevice {
public:
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    int Format() const override { return 7; }
    std::uint32_t* Pixels() override { return nullptr; }
    const std::uint32_t* Pixels() const override { return nullptr; }
    bool IsNull() const override { return true; }
};

// A node made detached, given its z and rectangle, then inserted by z.
class Node : public Vorn::GameComponent::GameObject {
public:
    Node(Vorn::GameComponent::GameObject* parent, double z, std::wstring name = L"")
        : name_(std::move(name)) {
        SetZ(z);
        if (parent != nullptr) InsertIntoParent(parent);
    }
    const std::wstring& Name() const { return name_; }

private:
    std::wstring name_;
};

// A shown view, opaque except where told, optionally with its own window.
class View : public Node {
public:
    View(Vorn::GameComponent::GameObject* parent, double x, double y, double w, double h, bool window = false,
         double z = 0)
        : Node(parent, z), window_(window) {
        SetRect(x, y, w, h);
        Show();
    }
    bool IsView() const override { return true; }
    Marl::Graphics::PaintDevice* GetWindowDevice() override { return window_ ? &device_ : nullptr; }
    bool IsTransparentAt(Marl::Graphics::Point p) override {
        for (const Marl::Graphics::Point& hole : holes) {
            if (hole == p) return true;
        }
        return false;
    }
    std::vector<Marl::Graphics::Point> holes;

private:
    bool window_;
    FakeDevice device_;
};

inline std::vector<Vorn::GameComponent::GameObject*> ChildrenOf(Vorn::GameComponent::GameObject& node) {
    return node.Children();
}

}  // namespace TreeNodes
