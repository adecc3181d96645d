/*
 * Checks the queue that moves and re-sorts nodes of a game object tree at the drain, not at the
 * moment of the request. Each test puts heap nodes under a root on the stack, queues pairs of
 * parent and node, drains, and compares parents or child order. Requests are carried out in queue
 * order, so a later one meets the tree the earlier ones left. Follower reacts to a refusal by
 * queueing more work, which the same drain still carries out.
 */
#include "Source/GameComponent/ZOrderQueue.h"

#include <gtest/gtest.h>

#include "Source/GameComponent/GameObject.h"
#include "tests/Source/GameComponent/TreeNodes.h"

using namespace Vorn::GameComponent;
using TreeNodes::Node;

namespace {

std::vector<GameObject*> Order(std::initializer_list<GameObject*> nodes) { return nodes; }

// A docking character's part of a refused follow: it remembers what it was
// asked to follow and takes it back when the drain refuses.
class Follower : public Node {
public:
    using Node::Node;
    // Queues itself before the balloon, so its own request is already decided when the balloon's
    // comes up.
    void Follow(GameObject* target, Node* balloon) {
        QueueZOrder(target, this);
        if (balloon != nullptr) QueueZOrder(target, balloon);
        followTarget = target;
        balloon_ = balloon;
    }
    void OnInsertRefused(GameObject* parent) override {
        ++refusals;
        // The target is compared first, so a refusal of an old request does not wipe a newer
        // target.
        if (followTarget == parent) followTarget = nullptr;
        // The balloon's request under the refused parent is still waiting behind this one. Queued
        // after it, the move back to the current parent has the last word.
        if (balloon_ != nullptr) QueueZOrder(Parent(), balloon_);
    }
    GameObject* followTarget = nullptr;
    int refusals = 0;

private:
    Node* balloon_ = nullptr;
};

class ZOrderQueueTest : public ::testing::Test {
protected:
    // The queue is shared by all tests, so it is emptied on both sides of each one.
    void SetUp() override { DrainZOrderQueue(); }
    void TearDown() override { DrainZOrderQueue(); }
};

}  // namespace

TEST_F(ZOrderQueueTest, TheDrainReSortsQueuedNodesInQueueOrder) {
    Node root(nullptr, 0);
    auto* a = new Node(&root, 1);
    auto* b = new Node(&root, 2);
    auto* c = new Node(&root, 3);
    a->SetZ(5);
    c->SetZ(5);
    QueueZOrder(&root, a);
    QueueZOrder(&root, c);
    // Neither SetZ nor queueing moves anything yet; b, still at z 2, comes first only after the
    // drain. Of the two at z 5, c was re-sorted last and lands behind a.
    EXPECT_EQ(root.Children(), Order({a, b, c}));
    EXPECT_EQ(QueuedZOrderCount(), 2u);
    DrainZOrderQueue();
    EXPECT_EQ(root.Children(), Order({b, a, c}));
    EXPECT_EQ(QueuedZOrderCount(), 0u);
}

TEST_F(ZOrderQueueTest, ADockingPairMovesTheNodeUnderItsNewParent) {
    Node root(nullptr, 0);
    auto* a = new Node(&root, 0);
    auto* b = new Node(&root, 0);
    QueueZOrder(a, b);
    DrainZOrderQueue();
    EXPECT_EQ(root.Children(), Order({a}));
    EXPECT_EQ(b->Parent(), a);
    QueueZOrder(&root, b);
    DrainZOrderQueue();
    EXPECT_EQ(root.Children(), Order({a, b}));
}

// A re-sort goes to the parent the requests before it leave the node
// under, so one asked after a docking pair does not take the node back.
TEST_F(ZOrderQueueTest, AReSortIsMadeAmongTheSiblingsTheNodeWillHave) {
    Node root(nullptr, 0);
    auto* host = new Node(&root, 0);
    auto* node = new Node(&root, 0);
    EXPECT_EQ(PendingParent(node), &root);
    QueueZOrder(host, node);
    EXPECT_EQ(PendingParent(node), host);
    // The tree still has node under root here, so a re-sort aimed at its present parent would undo
    // the docking.
    QueueResort(node);
    DrainZOrderQueue();
    EXPECT_EQ(node->Parent(), host);
    EXPECT_EQ(PendingParent(node), host);
    QueueResort(node);
    DrainZOrderQueue();
    EXPECT_EQ(node->Parent(), host);
}

TEST_F(ZOrderQueueTest, TwoCharactersDockingToEachOtherInOneFrameStayInTheTree) {
    Node root(nullptr, 0);
    auto* a = new Follower(&root, 0);
    auto* b = new Follower(&root, 0);
    auto* balloonB = new Node(&root, 0.0001);
    // The queue holds (b, a), (a, b), (a, balloonB). The first puts a under b, so the second would
    // close a loop and is refused; the third is then overridden by the balloon's way back to root.
    a->Follow(b, nullptr);
    b->Follow(a, balloonB);
    DrainZOrderQueue();
    EXPECT_EQ(a->Parent(), b);
    EXPECT_EQ(b->Parent(), &root);
    EXPECT_EQ(b->refusals, 1);
    EXPECT_EQ(b->followTarget, nullptr);
    EXPECT_EQ(balloonB->Parent(), &root);
    EXPECT_EQ(a->followTarget, b);
    EXPECT_EQ(a->refusals, 0);
    EXPECT_TRUE(GameObject::IsInSubtree(a, &root));
}

TEST_F(ZOrderQueueTest, DockingToOnesOwnDescendantOrSelfIsRefused) {
    Node root(nullptr, 0);
    auto* a = new Follower(&root, 0);
    auto* b = new Follower(a, 0);
    auto* grandchild = new Node(b, 0);
    // Child, grandchild and self are tried in turn, each with its own drain, giving three
    // refusals.
    a->Follow(b, nullptr);
    DrainZOrderQueue();
    a->Follow(grandchild, nullptr);
    DrainZOrderQueue();
    a->Follow(a, nullptr);
    DrainZOrderQueue();
    EXPECT_EQ(a->refusals, 3);
    EXPECT_EQ(a->Parent(), &root);
    EXPECT_EQ(b->Parent(), a);
    // Undocking to the root still works.
    b->Follow(&root, nullptr);
    DrainZOrderQueue();
    EXPECT_EQ(b->Parent(), &root);
    EXPECT_EQ(b->refusals, 0);
}

TEST_F(ZOrderQueueTest, ANodeDestroyedWhileQueuedIsForgotten) {
    Node root(nullptr, 0);
    auto* a = new Node(&root, 0);
    auto* b = new Node(&root, 0);
    QueueZOrder(&root, a);
    QueueZOrder(a, b);
    // a is queued once as node and once as parent; both requests must vanish with it, leaving b
    // where it was.
    delete a;
    DrainZOrderQueue();
    EXPECT_EQ(root.Children(), Order({b}));
}

TEST_F(ZOrderQueueTest, ANullParentDetaches) {
    Node root(nullptr, 0);
    auto* a = new Node(&root, 0);
    QueueZOrder(nullptr, a);
    DrainZOrderQueue();
    EXPECT_TRUE(root.Children().empty());
    EXPECT_EQ(a->Parent(), nullptr);
    // Detached, the node has no parent left, so the test frees it itself.
    delete a;
}
