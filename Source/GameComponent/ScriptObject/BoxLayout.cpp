/*
 * Places, reveals and draws the items of one text box and passes pointer events down to them.
 * Adding, removing or resizing marks the layout as stale, and UpdateLayout then walks all items
 * again with one pen that runs left to right and wraps at the right edge. Reveal needs the
 * rectangles that layout has set, so it belongs after it.
 */
#include "Source/GameComponent/ScriptObject/BoxLayout.h"

#include <algorithm>
#include <utility>

namespace Vorn::GameComponent {

void BoxLayout::SetRect(const LayoutRect& rect) {
    rect_ = rect;
    MarkNeedsLayout();
}

// The virtual NeedsLayout also looks into the children, so one changed run lays out the whole box
// again; its new width may shift everything behind it. The children are then asked in turn for
// whatever they still have to update.
void BoxLayout::UpdateLayout() {
    if (NeedsLayout()) {
        Marl::Graphics::Vector2 pen{rect_.x, rect_.y};
        double lineHeight = 0.0;
        Layout(rect_, pen, lineHeight);
    }
    for (auto& item : items_)
        if (BalloonLayout* layout = item->AsLayout()) layout->UpdateLayout();
}

// Places items from the pen onward and leaves pen and line height where the text ended, so the
// next run continues there. An item wraps only when it would pass the right edge: in an area from
// 0 to 100, a width of 10 at pen 90 ends at 100 and stays, while at pen 95 it reaches 105 and goes
// to the next line.
void BoxLayout::Layout(const LayoutRect& area, Marl::Graphics::Vector2& pen, double& lineHeight) {
    for (auto& item : items_) {
        BalloonLayout* layout = item->AsLayout();
        LayoutRect own = item->GetRect();
        if (layout != nullptr && item->GetKind() == KindBox) {
            if (pen.x + own.width > area.x + area.width) BreakLine(area, pen, lineHeight);
            LayoutRect placed{pen.x, pen.y, own.width, own.height};
            // SetRect marks a nested box as stale, so it has to come before the Layout call, which
            // clears that mark again.
            item->SetRect(placed);
            layout->Layout(placed, pen, lineHeight);
        } else if (layout != nullptr) {
            layout->Layout(area, pen, lineHeight);
        } else {
            // Taken in before the wrap test, so a break moves the pen down by at least this item's
            // height.
            lineHeight = std::max(lineHeight, own.height);
            if (pen.x + own.width > area.x + area.width) BreakLine(area, pen, lineHeight);
            item->SetRect({pen.x, pen.y, own.width, own.height});
            pen.x += own.width;
        }
    }
    ClearNeedsLayout();
}

void BoxLayout::DrawItems() {
    for (auto& item : items_) {
        if (!item->IsVisible()) continue;
        if (BalloonLayout* layout = item->AsLayout())
            layout->DrawItems();
        else
            item->DrawInto(OwnerBuffer());
    }
}

// Hands the count down the items in order. With n = 5 and a first run that shows 3, 2 are left for
// the rest. Children are still called when nothing is left, because that is how glyphs beyond the
// count get hidden. A glyph outside the rectangle is hidden and uses up none of the count.
int BoxLayout::Reveal(int n) {
    int left = n;
    for (auto& item : items_) {
        if (BalloonLayout* layout = item->AsLayout()) {
            left -= layout->Reveal(left);
        } else {
            bool show = left > 0 && rect_.Contains(item->GetRect());
            item->SetVisible(show);
            if (show) --left;
        }
    }
    return n - left;
}

void BoxLayout::AddItem(std::unique_ptr<BalloonItem> item) {
    if (item == nullptr) return;
    // A run added after SetOwner would otherwise have no owner and so no buffer to draw into.
    if (BalloonLayout* layout = item->AsLayout()) layout->SetOwner(GetOwner());
    items_.push_back(std::move(item));
    MarkNeedsLayout();
}

// Destroys the item if it is a direct child, so the caller's pointer is dead afterwards. Nested
// runs are not searched.
void BoxLayout::RemoveItem(BalloonItem* item) {
    auto found = std::find_if(items_.begin(), items_.end(), [item](const auto& owned) { return owned.get() == item; });
    if (found != items_.end()) items_.erase(found);
    MarkNeedsLayout();
}

BalloonItem* BoxLayout::ItemAt(int index) const {
    if (index < 0 || index >= GlyphCount()) return nullptr;
    return items_[index].get();
}

// Counts leaves through the whole tree. The const_cast is needed only because AsLayout is not
// const; nothing is changed through it.
int BoxLayout::CountGlyphs() const {
    int count = 0;
    for (const auto& item : items_) {
        const BalloonLayout* layout = const_cast<BalloonItem&>(*item).AsLayout();
        count += layout != nullptr ? layout->CountGlyphs() : 1;
    }
    return count;
}

bool BoxLayout::NeedsLayout() const {
    if (BalloonLayout::NeedsLayout()) return true;
    for (const auto& item : items_) {
        const BalloonLayout* layout = const_cast<BalloonItem&>(*item).AsLayout();
        if (layout != nullptr && layout->NeedsLayout()) return true;
    }
    return false;
}

void BoxLayout::SetOwner(BalloonTextOwner* owner) {
    BalloonLayout::SetOwner(owner);
    for (auto& item : items_)
        if (BalloonLayout* layout = item->AsLayout()) layout->SetOwner(owner);
}

bool BoxLayout::HoverAt(Marl::Graphics::Vector2 point) {
    if (!IsVisible() || !RectContainsPoint(rect_, point.x, point.y)) return false;
    for (auto& item : items_)
        if (item->HoverAt(point)) return true;
    return false;
}

bool BoxLayout::PressAt(Marl::Graphics::Vector2 point) {
    if (!IsVisible() || !RectContainsPoint(rect_, point.x, point.y)) return false;
    for (auto& item : items_)
        if (item->PressAt(point)) return true;
    return false;
}

// Goes to every item, wherever the point lies, so one that was pressed hears of the release after
// the pointer has moved away. The answer is true for a visible box even if no item reacted.
bool BoxLayout::ReleaseAt(Marl::Graphics::Vector2 point) {
    if (!IsVisible()) return false;
    for (auto& item : items_) item->ReleaseAt(point);
    return true;
}

void BoxLayout::Clear() {
    items_.clear();
    MarkNeedsLayout();
}

void BoxLayout::Reset() {
    Clear();
    rect_ = {};
}

}  // namespace Vorn::GameComponent
