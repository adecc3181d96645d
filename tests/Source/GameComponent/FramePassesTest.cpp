#include "Source/GameComponent/FramePasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/GameComponent/ZOrderQueue.h"
#include "tests/Source/GameComponent/TreeNodes.h"

using namespace Vorn::GameComponent;
using TreeNodes::Node;

namespace {

std::vector<std::wstring> passLog;

// Logs each pass it sees with its parent's children at that moment; in its
// logic pass it asks to go in front of its siblings.
class PassNode : public Node {
public:
    using Node::Node;
    void UpdateInput() override { Log(L"input"); }
    void UpdateLogic() override {
        Log(L"logic");
        if (!moves) return;
        // Setting z alone leaves the sibling list as it is; the queued request is what moves the
        // node. That is why "logic still" logs the old order.
        SetZ(10);
        QueueZOrder(Parent(), this);
    }
    void UpdateMotion() override { Log(L"motion"); }
    void UpdateEvents() override { Log(L"events"); }
    void Render() override { Log(L"render"); }

    bool moves = false;

private:
    void Log(const wchar_t* pass) {
        std::wstring line = std::wstring(pass) + L" " + Name() + L":";
        // The cast holds because the children in this test are all Nodes, and Parent is not null
        // because the root itself is a plain Node that does not log.
        for (GameObject* sibling : Parent()->Children()) line += L" " + static_cast<Node*>(sibling)->Name();
        passLog.push_back(line);
    }
};

TEST(FramePasses, RunInOrderWithTheLogicPassesZOrderRequestsDoneBeforeMotion) {
    passLog.clear();
    // The queue is shared, so requests left by earlier tests must not mix with this one or with
    // the final count.
    DrainZOrderQueue();
    Node root(nullptr, 0, L"root");
    auto* mover = new PassNode(&root, 0, L"mover");
    new PassNode(&root, 5, L"still");
    // The mover goes from z 0 to 10 and so passes its sibling at 5.
    mover->moves = true;
    RunFramePasses(root);
    const std::vector<std::wstring> expected = {
        L"input mover: mover still",  L"input still: mover still",
        L"logic mover: mover still",  L"logic still: mover still",
        L"motion still: still mover", L"motion mover: still mover",
        L"events still: still mover", L"events mover: still mover",
        L"render still: still mover", L"render mover: still mover",
    };
    EXPECT_EQ(passLog, expected);
    EXPECT_EQ(QueuedZOrderCount(), 0u);
}

}  // namespace
