/*
 * Maintains the object tree: it forwards the frame passes from parent to child, keeps siblings
 * ordered by z, and answers hit tests and position queries. Positions are relative to the parent,
 * so absolute ones are summed along the parent chain. Sibling order runs from back to front:
 * passes walk it forwards and hit tests backwards. Relinking goes through SetParent, and the
 * geometry setters mark the object dirty only when they store a change.
 */
#include "Source/GameComponent/GameObject.h"

#include <algorithm>

#include "Source/Common/ApproxEqual.h"
#include "Source/GameComponent/ZOrderQueue.h"

namespace Vorn::GameComponent {

using Common::ApproxEqual;
using Marl::Graphics::Point;
using Marl::Graphics::Vector2;

GameObject::GameObject(GameObject* parent) {
    // The base insertion: a derived override is not in effect yet.
    if (parent != nullptr) InsertByZ(parent);
}

// Without this a later drain of the z-order queue could still reach the dead object.
GameObject::~GameObject() { ForgetZOrder(this); }

// Children are walked by index: a pass may add nodes to the list.
#define LM_ROUTE_PASS(pass)                                                        \
    void GameObject::pass() {                                                      \
        const std::vector<GameObject*>& children = Children();                     \
        for (size_t i = 0; i < children.size(); ++i) children[i]->pass();          \
    }
// These base versions only forward, so an override that neither calls its base nor walks the
// children itself ends the pass at that node.
LM_ROUTE_PASS(UpdateInput)
LM_ROUTE_PASS(UpdateLogic)
LM_ROUTE_PASS(UpdateMotion)
LM_ROUTE_PASS(UpdateEvents)
LM_ROUTE_PASS(Render)
#undef LM_ROUTE_PASS

void GameObject::InsertIntoParent(GameObject* parent) { InsertByZ(parent); }

// Puts the object before the first sibling with a greater z, thus behind none of its equals: a new
// z of 1 among 0, 1, 1, 2 lands just before the 2. Siblings are sorted first because their z may
// have changed since they were linked, and the stable sort keeps equals in their order.
void GameObject::InsertByZ(GameObject* parent) {
    if (parent == nullptr) {
        SetParent(this, nullptr);
        return;
    }
    std::vector<GameObject*>& siblings = parent->MutableChildren();
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const GameObject* a, const GameObject* b) { return a->GetZ() < b->GetZ(); });
    double z = GetZ();
    for (GameObject* sibling : siblings) {
        if (sibling->GetZ() > z) {
            MoveBefore(parent, this, sibling);
            return;
        }
    }
    SetParent(this, parent);
}

// One hidden ancestor is enough to make the object invisible, whatever its own flag says.
bool GameObject::IsVisible() const {
    return IsShown() && (Parent() == nullptr || Parent()->IsVisible());
}

// Negative scales become 0, and so does NaN, because std::max returns its first argument when the
// comparison is false.
void GameObject::SetScale(double scale) { scale_ = std::max(0.0, scale); }

void GameObject::SetX(double x) {
    if (x == x_) return;
    x_ = x;
    dirty_ = true;
}

void GameObject::SetY(double y) {
    if (y == y_) return;
    y_ = y;
    dirty_ = true;
}

void GameObject::SetWidth(double width) {
    if (width == width_) return;
    width_ = width;
    dirty_ = true;
}

void GameObject::SetHeight(double height) {
    if (height == height_) return;
    height_ = height;
    dirty_ = true;
}

void GameObject::SetPosition(double x, double y) {
    // Unlike the single setters, this ignores differences within the tolerance. A skipped call
    // leaves the stored values alone, so a slow drift is still taken up once it has grown large
    // enough.
    if (ApproxEqual(x, x_) && ApproxEqual(y, y_)) return;
    x_ = x;
    y_ = y;
    dirty_ = true;
}

void GameObject::SetSize(double width, double height) {
    if (ApproxEqual(width, width_) && ApproxEqual(height, height_)) return;
    width_ = width;
    height_ = height;
    dirty_ = true;
}

void GameObject::SetRect(double x, double y, double width, double height) {
    if (ApproxEqual(x, x_) && ApproxEqual(width, width_) && ApproxEqual(y, y_) && ApproxEqual(height, height_))
        return;
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    dirty_ = true;
}

// Finds the frontmost view under p, which is given in node's own coordinates. A node that is
// hidden, missed or transparent at p rules out its whole subtree, so a child cannot be hit outside
// its parent's bounds.
GameObject* GameObject::HitTest(GameObject* node, Point p) {
    if (node == nullptr || FindWindowOwner(node) == nullptr) return nullptr;
    if (!node->IsShown()) return nullptr;
    int width = static_cast<int>(node->GetWidth());
    int height = static_cast<int>(node->GetHeight());
    if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) return nullptr;
    if (node->IsTransparentAt(p)) return nullptr;
    const std::vector<GameObject*>& children = node->Children();
    // Later children have the higher z and are rendered later, so the search starts from the end.
    for (size_t i = children.size(); i-- > 0;) {
        GameObject* child = children[i];
        // Moves p into the child's coordinates, dropping fractions: a child at (10.7, 20) turns
        // (15, 25) into (5, 5).
        Point q{p.x - static_cast<int>(child->GetX()), p.y - static_cast<int>(child->GetY())};
        if (GameObject* hit = HitTest(child, q)) return hit;
    }
    // A node that is not a view lets its children be hit but answers null itself, so the caller
    // goes on to the siblings behind it.
    return node->IsView() && node->IsShown() ? node : nullptr;
}

// The search includes node itself and ends at the nearest ancestor with a window device.
GameObject* GameObject::FindWindowOwner(GameObject* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (node->GetWindowDevice() != nullptr) return node;
    }
    return nullptr;
}

namespace {
// Lists each view before the views below it; the starting node is not included.
void CollectViewsInto(GameObject* node, std::vector<GameObject*>& views) {
    for (GameObject* child : node->Children()) {
        if (child->IsView()) views.push_back(child);
        CollectViewsInto(child, views);
    }
}
}  // namespace

std::vector<GameObject*> GameObject::CollectViews(GameObject* node) {
    std::vector<GameObject*> views;
    if (node != nullptr) CollectViewsInto(node, views);
    return views;
}

Vector2 GameObject::AbsolutePosition(const GameObject* node) {
    Vector2 position;
    for (; node != nullptr; node = node->Parent()) position = position.Add(node->GetPosition());
    return position;
}

Vector2 GameObject::RelativePosition(const GameObject* node, const GameObject* other) {
    Vector2 a = AbsolutePosition(node);
    Vector2 b = AbsolutePosition(other);
    return {a.x - b.x, a.y - b.y};
}

void GameObject::SetParent(GameObject* node, GameObject* parent) {
    // Unlinking first keeps a node from being in two child lists at once. A null parent just
    // detaches it.
    if (GameObject* old = node->Parent()) old->UnlinkChild(node);
    if (parent != nullptr) parent->LinkChild(node);
}

void GameObject::MoveBefore(GameObject* parent, GameObject* node, GameObject* before) {
    if (parent == nullptr || node == before) return;
    const std::vector<GameObject*>& children = parent->Children();
    // Checked before anything changes, so a before that is not a child of parent leaves node where
    // it was.
    if (std::find(children.begin(), children.end(), before) == children.end()) return;
    SetParent(node, parent);
    std::vector<GameObject*>& list = parent->MutableChildren();
    // SetParent has just appended node, so the last entry is node itself. The position of before
    // is looked up again because unlinking node from this same list may have shifted it.
    list.pop_back();
    list.insert(std::find(list.begin(), list.end(), before), node);
}

// A node counts as part of its own subtree.
bool GameObject::IsInSubtree(const GameObject* node, const GameObject* ancestor) {
    for (; node != nullptr; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// The parent owns its children, so they must have been allocated with new. Each is unlinked before
// it is deleted, and the front is read afresh each time, so the loop never holds a position in a
// list that a destructor may change.
void GameObject::DeleteChildren() {
    while (!Children().empty()) {
        GameObject* child = Children().front();
        UnlinkChild(child);
        delete child;
    }
}

}  // namespace Vorn::GameComponent
