/*
 * Declares the container that owns a text layer's items and is itself an item, so boxes can be
 * nested. Items are kept in reading order, and that order drives placing, revealing and hit tests
 * alike. Changes only mark the layout as stale; rectangles are right again after the next
 * UpdateLayout.
 */
#pragma once
#include <memory>
#include <vector>

#include "Source/GameComponent/ScriptObject/BalloonLayout.h"

namespace Vorn::GameComponent {

// The text of one text layer: runs laid out in order inside its rectangle.
class BoxLayout : public BalloonLayout {
public:
    BoxLayout() = default;

    int GetKind() const override { return KindBox; }
    void SetRect(const LayoutRect& rect) override;
    LayoutRect GetRect() const override { return rect_; }
    bool IsEmpty() const override { return items_.empty(); }
    // Direct items only, which makes it the bound for ItemAt; CountGlyphs descends into the runs.
    int GlyphCount() const override { return static_cast<int>(items_.size()); }
    bool HoverAt(Marl::Graphics::Vector2 point) override;
    bool PressAt(Marl::Graphics::Vector2 point) override;
    bool ReleaseAt(Marl::Graphics::Vector2 point) override;

    void UpdateLayout() override;
    void Layout(const LayoutRect& area, Marl::Graphics::Vector2& pen, double& lineHeight) override;
    void DrawItems() override;
    int Reveal(int n) override;
    void AddItem(std::unique_ptr<BalloonItem> item) override;
    void RemoveItem(BalloonItem* item) override;
    BalloonItem* ItemAt(int index) const override;
    int CountGlyphs() const override;
    bool NeedsLayout() const override;
    void SetOwner(BalloonTextOwner* owner) override;

    // Drops the items but keeps the rectangle; Reset clears both.
    void Clear();
    void Reset();

private:
    LayoutRect rect_;
    // Owned here, so pointers from ItemAt end with the item's removal.
    std::vector<std::unique_ptr<BalloonItem>> items_;
};

}  // namespace Vorn::GameComponent
