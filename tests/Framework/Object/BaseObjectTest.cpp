/*
 * Exercises the base class that gives each object an id from a pool and links objects into trees
 * of parents and children. An object takes its id when it is built and gives it back when
 * destroyed, and a parent deletes the children it still lists. The pool is shared by all objects
 * of one hierarchy and outlives each test, so a test that takes ids directly must give them back.
 */
#include "Framework/Object/BaseObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A hierarchy of its own, so that its pool is private to these tests.
class Node : public Marl::base_object<Node> {
public:
    explicit Node(std::vector<std::wstring>* log = nullptr, std::wstring name = L"")
        : log_(log), name_(std::move(name)) {}
    // The body runs before the base destructor, so a node logs itself before its children are
    // deleted.
    ~Node() override {
        if (!log_) return;
        std::wstring entry = name_;
        // Record whether this node was still listed by its parent.
        if (Parent()) {
            for (Node* sibling : Parent()->Children())
                if (sibling == this) entry += L"(listed)";
        }
        log_->push_back(entry);
    }
    std::wstring ClassName() const override { return L"Node"; }
    void Add(Node* child) { LinkChild(child); }
    void Remove(Node* child) { UnlinkChild(child); }

private:
    // Not owned and may be null; a log that is given must outlive the node.
    std::vector<std::wstring>* log_;
    std::wstring name_;
};

class OtherNode : public Marl::base_object<OtherNode> {
public:
    std::wstring ClassName() const override { return L"OtherNode"; }
};

}  // namespace

TEST(BaseObject, EachHierarchyHasItsOwnPool) {
    Node a;
    Node b;
    OtherNode c;
    EXPECT_EQ(b.Id(), a.Id() + 1);
    // No other OtherNode exists, so the lowest id of its separate pool is free, whatever the Node
    // pool has handed out.
    EXPECT_EQ(c.Id(), 0);
    EXPECT_TRUE(Node::Pool().IsInUse(a.Id()));
    EXPECT_EQ(&Node::Pool(), &Node::Pool());
    EXPECT_NE(static_cast<void*>(&Node::Pool()), static_cast<void*>(&OtherNode::Pool()));
}

TEST(BaseObject, DestructionReleasesTheIdForTheNextObject) {
    int first;
    {
        Node a;
        first = a.Id();
        EXPECT_NE(first, -1);
    }
    EXPECT_FALSE(Node::Pool().IsInUse(first));
    Node b;
    EXPECT_EQ(b.Id(), first);
}

TEST(BaseObject, ExhaustedPoolGivesIdMinusOneAndReleasesNothing) {
    std::vector<int> taken;
    // Takes ids until the pool answers -1, keeping each one so that it can be released below.
    for (int id; (id = Node::Pool().Allocate()) != -1;) taken.push_back(id);
    int inUse = Node::Pool().CountInUse();
    {
        Node late;
        EXPECT_EQ(late.Id(), -1);
    }
    EXPECT_EQ(Node::Pool().CountInUse(), inUse);
    for (int id : taken) Node::Pool().Release(id);
    Node again;
    EXPECT_NE(again.Id(), -1);
}

TEST(BaseObject, DeletingAParentDeletesItsChildrenFirstToLast) {
    std::vector<std::wstring> log;
    Node* root = new Node(&log, L"root");
    Node* a = new Node(&log, L"a");
    Node* b = new Node(&log, L"b");
    Node* a1 = new Node(&log, L"a1");
    root->Add(a);
    root->Add(b);
    a->Add(a1);
    EXPECT_EQ(a->Parent(), root);
    EXPECT_EQ(root->Children(), (std::vector<Node*>{a, b}));
    // Ids are read now because the nodes are gone after the delete.
    int ids[] = {root->Id(), a->Id(), b->Id(), a1->Id()};
    delete root;
    // Each child has left its parent's list before its own destructor runs.
    EXPECT_EQ(log, (std::vector<std::wstring>{L"root", L"a", L"a1", L"b"}));
    for (int id : ids) EXPECT_FALSE(Node::Pool().IsInUse(id));
}

TEST(BaseObject, DeletingAChildTakesItOffItsParent) {
    Node root;
    Node* a = new Node;
    Node* b = new Node;
    root.Add(a);
    root.Add(b);
    delete a;
    EXPECT_EQ(root.Children(), std::vector<Node*>{b});
    // Remove only unlinks: b survives without a parent, and the test has to delete it itself.
    root.Remove(b);
    EXPECT_TRUE(root.Children().empty());
    EXPECT_EQ(b->Parent(), nullptr);
    delete b;
}
