#pragma once
#include <string>
#include <vector>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Object/BaseObject.h"

namespace Marl::Graphics {
class PaintDevice;
}

namespace Vorn::GameComponent {

// A node's rectangle relative to its parent, in pixels.
struct ObjectRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// A node of the object tree: positioned relative to its parent, its
// children owned and kept sorted by z (lowest first, so the last child is
// in front). Only the frame thread changes the tree once it runs.
class GameObject : public Marl::base_object<GameObject> {
public:
    explicit GameObject(GameObject* parent = nullptr);
    ~GameObject() override;

    std::wstring ClassName() const final { return GetClassName(); }
    virtual std::wstring GetClassName() const { return L"GameObject"; }

    // The frame's passes; the base routes each to every child in list order.
    virtual void UpdateInput();
    virtual void UpdateLogic();
    virtual void UpdateMotion();
    virtual void UpdateEvents();
    virtual void Render();

    // Places the node into parent where its z puts it (null: detaches it).
    virtual void InsertIntoParent(GameObject* parent);
    // A z-order re-sort into parent was refused because parent lies in this
    // node's own subtree; whatever the request already changed is undone here.
    virtual void OnInsertRefused(GameObject* parent) {}

    virtual Marl::Graphics::PaintDevice* GetWindowDevice() { return nullptr; }
    virtual bool IsView() const { return false; }
    // Point in the node's own coordinates. A plain node is never hit.
    virtual bool IsTransparentAt(Marl::Graphics::Point p) { return true; }

    virtual void Show() { shown_ = true; }
    virtual void Hide() { shown_ = false; }
    virtual bool IsShown() const { return shown_; }
    // Shown, and so is every ancestor.
    virtual bool IsVisible() const;

    virtual double GetScale() const { return scale_; }
    virtual void SetScale(double scale);
    virtual double GetZ() const { return z_; }
    virtual void SetZ(double z) { z_ = z; }

    virtual double GetX() const { return x_; }
    virtual double GetY() const { return y_; }
    virtual double GetWidth() const { return width_; }
    virtual double GetHeight() const { return height_; }
    virtual void SetX(double x);
    virtual void SetY(double y);
    virtual void SetWidth(double width);
    virtual void SetHeight(double height);
    // Nothing changes when every component is approximately the current one.
    virtual void SetPosition(double x, double y);
    virtual void SetSize(double width, double height);
    virtual void SetRect(double x, double y, double width, double height);

    Marl::Graphics::Vector2 GetPosition() const { return {GetX(), GetY()}; }
    Marl::Graphics::Vector2 GetSize() const { return {GetWidth(), GetHeight()}; }
    ObjectRect GetRect() const { return {GetX(), GetY(), GetWidth(), GetHeight()}; }

    bool IsDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }
    void MarkDirty() { dirty_ = true; }

    // The deepest shown view under p, given in node's own coordinates.
    static GameObject* HitTest(GameObject* node, Marl::Graphics::Point p);
    // The node itself when it draws into a window, else its nearest such ancestor.
    static GameObject* FindWindowOwner(GameObject* node);
    // Every descendant view, depth first, each before its own descendants.
    static std::vector<GameObject*> CollectViews(GameObject* node);
    // Desktop coordinates of the node's top-left corner.
    static Marl::Graphics::Vector2 AbsolutePosition(const GameObject* node);
    static Marl::Graphics::Vector2 RelativePosition(const GameObject* node, const GameObject* other);
    // Detaches from the old parent and appends to the new one (null: detach only).
    static void SetParent(GameObject* node, GameObject* parent);
    // Moves node into parent just in front of before, when before is parent's child.
    static void MoveBefore(GameObject* parent, GameObject* node, GameObject* before);
    // True when node is ancestor itself or lies below it.
    static bool IsInSubtree(const GameObject* node, const GameObject* ancestor);

    // Deletes every child, first to last.
    void DeleteChildren();

private:
    void InsertByZ(GameObject* parent);

    double x_ = 0.0;
    double y_ = 0.0;
    double width_ = 0.0;
    double height_ = 0.0;
    double scale_ = 1.0;
    double z_ = 0.0;
    bool shown_ = false;
    bool dirty_ = false;
};

}  // namespace Vorn::GameComponent
