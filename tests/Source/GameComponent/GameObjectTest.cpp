#include "Source/GameComponent/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/Source/GameComponent/TreeNodes.h"

using namespace Vorn::GameComponent;
using TreeNodes::Node;
using TreeNodes::View;
using Marl::Graphics::Point;

namespace {

// Gives a vector that can be compared directly with Children().
std::vector<GameObject*> Order(std::initializer_list<GameObject*> nodes) { return nodes; }

// Records which pass reached which node, in call order.
std::vector<std::wstring> passLog;

// Logs before calling the base method, which hands the pass on to the children, so a parent
// appears ahead of its subtree.
class PassNode : public Node {
public:
    using Node::Node;
    void UpdateInput() override { Log(L"input"); GameObject::UpdateInput(); }
    void UpdateLogic() override { Log(L"logic"); GameObject::UpdateLogic(); }
    void UpdateMotion() override { Log(L"motion"); GameObject::UpdateMotion(); }
    void UpdateEvents() override { Log(L"events"); GameObject::UpdateEvents(); }
    void Render() override { Log(L"render"); GameObject::Render(); }

private:
    void Log(const wchar_t* pass) { passLog.push_back(std::wstring(pass) + L" " + Name()); }
};

}  // namespace

TEST(GameObject, EqualZKeepsCreationOrderAndAReinsertionGoesInFront) {
    Node root(nullptr, 0);
    auto* first = new Node(&root, 0);
    auto* second = new Node(&root, 0);
    auto* third = new Node(&root, 0);
    EXPECT_EQ(root.Children(), Order({first, second, third}));
    first->SetZ(0);
    // Setting an equal z does not move the node. Inserting it again places it after its equals, at
    // the end of the list, which is the front.
    first->InsertIntoParent(&root);
    EXPECT_EQ(root.Children(), Order({second, third, first}));
}

// The place is the index of the first sibling whose z is greater, or the end if there is none.
// Among 1, 2, 3 a z of 0.5 gives index 0 and 9 gives 3; an equal z goes after its equal.
TEST(GameObject, ANewNodeGoesBehindTheFirstSiblingOfGreaterZ) {
    struct Case {
        std::vector<double> siblings;
        double z;
        size_t expectedIndex;
    } cases[] = {
        {{5.0, 5.0001}, 5.0, 1},
        {{5.0001, 5.0}, 5.0, 1},  // the list is sorted first
        {{5.0}, 5.0, 1},
        {{1.0, 2.0, 3.0}, 0.5, 0},
        {{1.0, 2.0, 3.0}, 9.0, 3},
        {{-1e11, 0.0, 1e8}, 1e8, 3},
        {{}, 4.0, 0},
    };
    for (const Case& c : cases) {
        Node root(nullptr, 0);
        for (double z : c.siblings) new Node(&root, z);
        auto* node = new Node(&root, c.z);
        const std::vector<GameObject*>& children = root.Children();
        ASSERT_EQ(children.size(), c.siblings.size() + 1);
        EXPECT_EQ(children[c.expectedIndex], node) << c.z;
        // The neighbours must be in order as well, since a right index alone would not show a list
        // that was never sorted.
        for (size_t i = 1; i < children.size(); ++i) EXPECT_LE(children[i - 1]->GetZ(), children[i]->GetZ());
    }
}

// SetPosition, SetSize and SetRect allow for rounding, so a difference of 1e-13 is no change,
// while SetX takes the same difference as one. Scale and z leave the flag alone.
TEST(GameObject, SettersSetDirtyOnlyForARealChange) {
    struct Case {
        const char* what;
        void (*change)(GameObject&);
        bool dirty;
    } cases[] = {
        {"position within the equality bound", [](GameObject& n) { n.SetPosition(1.0000000000001, 2.0); }, false},
        {"position beyond it", [](GameObject& n) { n.SetPosition(1.001, 2.0); }, true},
        {"same size", [](GameObject& n) { n.SetSize(3.0, 4.0); }, false},
        {"new height", [](GameObject& n) { n.SetSize(3.0, 4.5); }, true},
        {"rect within the bound", [](GameObject& n) { n.SetRect(1.0, 2.0000000000001, 3.0, 4.0); }, false},
        {"rect width", [](GameObject& n) { n.SetRect(1.0, 2.0, 3.1, 4.0); }, true},
        {"x compares exactly", [](GameObject& n) { n.SetX(1.0000000000001); }, true},
        {"same y", [](GameObject& n) { n.SetY(2.0); }, false},
        {"scale", [](GameObject& n) { n.SetScale(2.0); }, false},
        {"z", [](GameObject& n) { n.SetZ(7.0); }, false},
    };
    for (const Case& c : cases) {
        Node node(nullptr, 0);
        node.SetRect(1.0, 2.0, 3.0, 4.0);
        // SetRect has just marked the node, so the flag is cleared to show the effect of the
        // tested setter alone.
        node.ClearDirty();
        c.change(node);
        EXPECT_EQ(node.IsDirty(), c.dirty) << c.what;
    }
}

// A fixed bound wide enough for the 1e-13 above would also take 1e-300 for 0. Compared with zero,
// any other value has to count as a change.
TEST(GameObject, ZeroOnlyEqualsZero) {
    Node node(nullptr, 0);
    node.SetPosition(1e-300, 0.0);
    EXPECT_TRUE(node.IsDirty());
}

// A negative scale is held at 0, and a new node starts at 1.
TEST(GameObject, ScaleNeverGoesBelowZero) {
    Node node(nullptr, 0);
    EXPECT_EQ(node.GetScale(), 1.0);
    node.SetScale(-2);
    EXPECT_EQ(node.GetScale(), 0.0);
}

// Nodes start hidden. IsShown is the node's own flag and survives the hiding of the root, while
// IsVisible also asks every ancestor.
TEST(GameObject, VisibilityNeedsEveryAncestorShown) {
    Node root(nullptr, 0);
    auto* middle = new Node(&root, 0);
    auto* leaf = new Node(middle, 0);
    root.Show();
    leaf->Show();
    EXPECT_FALSE(leaf->IsVisible());
    middle->Show();
    EXPECT_TRUE(leaf->IsVisible());
    root.Hide();
    EXPECT_FALSE(leaf->IsVisible());
    EXPECT_TRUE(leaf->IsShown());
}

// The x of b is 10 + 1.5 - 3 = 8.5. Relative to c, which lies at 10 + 100 = 110, it is 8.5 - 110 =
// -101.5, although the two hang under different parents.
TEST(GameObject, PositionsAddUpToDesktopCoordinates) {
    Node root(nullptr, 0);
    root.SetPosition(10, 20);
    auto* a = new Node(&root, 0);
    a->SetPosition(1.5, 2);
    auto* b = new Node(a, 0);
    b->SetPosition(-3, 4);
    auto* c = new Node(&root, 0);
    c->SetPosition(100, 100);
    EXPECT_EQ(GameObject::AbsolutePosition(b), (Marl::Graphics::Vector2{8.5, 26}));
    EXPECT_EQ(GameObject::RelativePosition(b, c), (Marl::Graphics::Vector2{-101.5, -94}));
}

TEST(GameObject, HitTestFindsTheFrontmostOpaqueShownView) {
    View root(nullptr, 0, 0, 20, 10, true);
    auto* back = new View(&root, 2, 2, 6, 6, false, 1);
    auto* front = new View(&root, 4, 4, 6, 6, false, 2);
    // Holes are in the view's own coordinates: 3, 3 in front, which lies at 4, 4, is 7, 7 in the
    // root.
    front->holes.push_back({3, 3});
    auto* hidden = new View(&root, 12, 0, 4, 4, false, 3);
    hidden->Hide();
    auto* hiddenParent = new View(&root, 12, 5, 5, 5, false, 4);
    hiddenParent->Hide();
    new View(hiddenParent, 0, 0, 5, 5);
    // This node has the highest z and covers the whole root, yet no case hits it or the View below
    // it: the hit test does not go through a node that is not a View.
    auto* plain = new Node(&root, 5);
    plain->SetRect(0, 0, 20, 10);
    plain->Show();
    new View(plain, 0, 0, 20, 10);

    struct Case {
        Point p;
        GameObject* hit;
    } cases[] = {
        {{5, 5}, front},    // both children cover it: the higher z wins
        {{5, 3}, back},
        {{3, 3}, back},
        {{9, 9}, front},    // x = width - 1 of front
        {{10, 5}, &root},   // x = width of front: its right edge is outside
        {{7, 7}, back},     // a transparent pixel of front shows back
        {{1, 1}, &root},
        {{13, 1}, &root},   // a hidden child is skipped
        {{13, 6}, &root},   // so is the shown child of a hidden parent
        {{20, 5}, nullptr}, // the root's own right edge
        {{5, 10}, nullptr}, // and its bottom edge
        {{-1, 0}, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(GameObject::HitTest(&root, c.p), c.hit) << c.p.x << "," << c.p.y;
}

// A hole in the child lets the point fall through to the root, and a hole in both gives no hit. A
// tree without a window answers nothing, even where its view is opaque.
TEST(GameObject, TransparentPixelsMissAndNoWindowMeansNoHit) {
    View root(nullptr, 0, 0, 10, 10, true);
    auto* child = new View(&root, 0, 0, 10, 10);
    child->holes.push_back({3, 3});
    EXPECT_EQ(GameObject::HitTest(&root, {3, 3}), &root);
    root.holes.push_back({3, 3});
    EXPECT_EQ(GameObject::HitTest(&root, {3, 3}), nullptr);
    EXPECT_EQ(GameObject::HitTest(&root, {4, 3}), child);

    View windowless(nullptr, 0, 0, 10, 10, false);
    EXPECT_EQ(GameObject::HitTest(&windowless, {1, 1}), nullptr);
    EXPECT_EQ(GameObject::FindWindowOwner(child), &root);
    EXPECT_EQ(GameObject::FindWindowOwner(&windowless), nullptr);
}

// The plain node is left out but its View child a1 is still collected, unlike in the hit test.
TEST(GameObject, CollectViewsIsDepthFirstInListOrder) {
    Node root(nullptr, 0);
    auto* a = new View(&root, 0, 0, 1, 1, false, 1);
    auto* plain = new Node(a, 0);
    auto* a1 = new View(plain, 0, 0, 1, 1);
    auto* a2 = new View(a, 0, 0, 1, 1, false, 1);
    auto* b = new View(&root, 0, 0, 1, 1, false, 2);
    EXPECT_EQ(GameObject::CollectViews(&root), Order({a, a1, a2, b}));
}

// One pass finishes the whole tree before the next call starts. Child b comes before a because its
// z is lower, not because of when it was made.
TEST(GameObject, PassesReachEveryNodeInListOrderOnePassAtATime) {
    passLog.clear();
    PassNode root(nullptr, 0, L"root");
    auto* a = new PassNode(&root, 1, L"a");
    new PassNode(a, 0, L"a1");
    new PassNode(&root, 0, L"b");
    root.UpdateInput();
    root.Render();
    std::vector<std::wstring> expected = {L"input root",  L"input b",  L"input a",  L"input a1",
                                          L"render root", L"render b", L"render a", L"render a1"};
    EXPECT_EQ(passLog, expected);
    passLog.clear();
    root.UpdateLogic();
    root.UpdateMotion();
    root.UpdateEvents();
    // Three passes over four nodes make 12 lines, so motion starts at index 4 and the last line,
    // index 11, is the events pass on a1.
    EXPECT_EQ(passLog.size(), 12u);
    EXPECT_EQ(passLog[4], L"motion root");
    EXPECT_EQ(passLog[11], L"events a1");
}

TEST(GameObject, DestroyingANodeDeletesItsSubtreeAndReturnsTheIds) {
    Marl::IdPool& pool = GameObject::Pool();
    int before = pool.CountInUse();
    auto root = std::make_unique<Node>(nullptr, 0);
    auto* a = new Node(root.get(), 0);
    new Node(a, 0);
    auto* b = new Node(root.get(), 0);
    EXPECT_EQ(pool.CountInUse(), before + 4);
    // Deleting a child takes it out of its parent's list first; otherwise the reset of the root
    // would delete it a second time.
    delete b;
    EXPECT_EQ(root->Children(), Order({a}));
    root.reset();
    EXPECT_EQ(pool.CountInUse(), before);
}

// Running out of ids must not break the tree itself. Nodes without one all carry -1, and
// destroying such a node must not give anything back to the pool.
TEST(GameObject, AnExhaustedIdPoolGivesMinusOneAndTheNodeStillWorks) {
    Marl::IdPool& pool = GameObject::Pool();
    std::vector<std::unique_ptr<Node>> filler;
    while (pool.CountInUse() <= pool.LargestId()) filler.push_back(std::make_unique<Node>(nullptr, 0));
    Node root(nullptr, 0);
    EXPECT_EQ(root.Id(), -1);
    int inUse = pool.CountInUse();
    {
        auto* child = new Node(&root, 0);
        EXPECT_EQ(child->Id(), -1);
        child->SetPosition(3, 4);
        EXPECT_EQ(GameObject::AbsolutePosition(child).x, 3);
        delete child;
    }
    EXPECT_EQ(pool.CountInUse(), inUse);
    // The id is read before the erase, which destroys the node. It is then the single free id, so
    // the next node must get it.
    int freed = filler.front()->Id();
    filler.erase(filler.begin());
    Node again(nullptr, 0);
    EXPECT_EQ(again.Id(), freed);
}

TEST(GameObject, SetParentAppendsAndMoveBeforeNeedsAChildOfTheParent) {
    Node root(nullptr, 0);
    Node other(nullptr, 0);
    auto* a = new Node(&root, 0);
    auto* b = new Node(&root, 0);
    auto* c = new Node(&other, 0);
    // MoveBefore also takes the node out of its old parent, so c leaves other and no node is
    // listed twice.
    GameObject::MoveBefore(&root, c, a);
    EXPECT_EQ(root.Children(), Order({c, a, b}));
    EXPECT_TRUE(other.Children().empty());
    GameObject::MoveBefore(&other, b, a);  // a is not other's child: nothing changes
    EXPECT_EQ(root.Children(), Order({c, a, b}));
    GameObject::SetParent(c, &other);
    EXPECT_EQ(root.Children(), Order({a, b}));
    EXPECT_EQ(c->Parent(), &other);
    // Without a parent nothing owns c any more, hence the delete below.
    GameObject::SetParent(c, nullptr);
    EXPECT_EQ(c->Parent(), nullptr);
    delete c;
}

TEST(GameObject, AnswersItsClassName) {
    Node node(nullptr, 0);
    EXPECT_EQ(node.ClassName(), L"GameObject");
}
