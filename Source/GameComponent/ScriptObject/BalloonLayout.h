#pragma once
#include <memory>

#include "Source/GameComponent/ScriptObject/BalloonItem.h"
#include "Source/GameComponent/ScriptObject/BalloonTextOwner.h"

namespace Vorn::GameComponent {

// A node of the text tree that places items: a text run or a box. Runs laid
// out one after another share one pen and one line height.
class BalloonLayout : public BalloonItem {
public:
    int GetKind() const override { return KindLayout; }
    BalloonLayout* AsLayout() override { return this; }

    virtual void UpdateLayout() {}
    virtual void Layout(const LayoutRect& area, Marl::Graphics::Vector2& pen, double& lineHeight) = 0;
    virtual void DrawItems() {}
    // Answers how many glyphs were made visible out of n.
    virtual int Reveal(int n) = 0;
    virtual void AddItem(std::unique_ptr<BalloonItem> item) {}
    virtual void RemoveItem(BalloonItem* item) {}
    virtual BalloonItem* ItemAt(int index) const = 0;
    virtual int CountGlyphs() const = 0;
    void MarkNeedsLayout() { needsLayout_ = true; }
    void ClearNeedsLayout() { needsLayout_ = false; }
    virtual bool NeedsLayout() const { return needsLayout_; }
    BalloonTextOwner* GetOwner() const { return owner_; }
    virtual void SetOwner(BalloonTextOwner* owner) { owner_ = owner; }

protected:
    Marl::Graphics::PaintDevice* OwnerBuffer() const { return owner_ != nullptr ? owner_->GetTextBuffer() : nullptr; }

private:
    BalloonTextOwner* owner_ = nullptr;
    bool needsLayout_ = true;
};

// Moves the pen to the start of the next line.
inline void BreakLine(const LayoutRect& area, Marl::Graphics::Vector2& pen, double& lineHeight) {
    pen.x = area.x;
    pen.y += lineHeight;
    lineHeight = 0.0;
}

}  // namespace Vorn::GameComponent
