#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Framework/Threading/CriticalSection.h"
#include "Source/GameComponent/EventRequest.h"
#include "Source/GameComponent/ManagedBalloon.h"

namespace Vorn::Interpreter {
class ScriptEngine;
}

namespace Vorn::GameComponent {

// Guards the queued balloon calls of every balloon manager.
extern Marl::Threading::CriticalSection BalloonCallLock;

// A character's balloons by id. "" stands for the default balloon "#bal00"
// and "ALL" for every balloon; the manager owns none of them.
class BalloonManager {
public:
    static const std::wstring DefaultId;
    static const std::wstring AllId;
    // Makes the balloon of an id; the character puts it in the tree.
    using BalloonFactory = std::function<ManagedBalloon*(const std::wstring& id)>;

    BalloonManager(Interpreter::ScriptEngine* engine, BalloonFactory factory);
    // "#bal00", then one balloon per distinct BalloonName of the owner's
    // BALLOON_ORDER_REG records.
    void CreateNamedBalloons();

    ManagedBalloon* GetOrCreateBalloon(const std::wstring& id);
    // The balloons an id addresses, by the id rule.
    std::vector<ManagedBalloon*> Addressed(const std::wstring& id) const;
    // The balloon of an id where "ALL" is an ordinary id; null for none.
    ManagedBalloon* Single(const std::wstring& id) const;

    void QueueBalloonCall(const std::wstring& name);
    void FlushBalloonCalls();
    void StartBalloonOrder(const EventRequest& request);

    void OpenBalloon(const std::wstring& id, int sizeStep, int opacityStep);
    void CloseBalloon(const std::wstring& id, int sizeStep, int opacityStep, Interpreter::TokenList code);
    void SendTransition(const std::wstring& id, const BalloonTransition& transition);
    void TerminateBalloon(const std::wstring& id);
    void MoveBalloon(const std::wstring& id, double x, double y);
    int GetBalloonFrameNum(const std::wstring& id) const;
    void SetBalloonFrameNum(const std::wstring& id, int n);
    void BalloonToTop(const std::wstring& id);

    virtual void ActivateAll();
    virtual void DeactivateAll();
    void SetScaleAll(double scale);
    void SetAlphaAll(double alpha);
    void MuteAll();
    void UnmuteAll();
    // The balloons go wherever their character docks, in stacking order,
    // so that they stay its siblings.
    void FollowView(GameObject* view);

    const std::vector<ManagedBalloon*>& StackingList() const { return stacking_; }
    int QueuedCallCount() const;

private:
    Interpreter::ScriptEngine* engine_;
    BalloonFactory factory_;
    std::map<std::wstring, ManagedBalloon*> balloons_;
    std::vector<ManagedBalloon*> stacking_;
    std::vector<EventRequest> queuedCalls_;
};

}  // namespace Vorn::GameComponent
