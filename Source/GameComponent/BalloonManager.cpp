#include "Source/GameComponent/BalloonManager.h"

#include <algorithm>
#include <utility>

#include "Source/GameComponent/LocalScope.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/RecordKind.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::GameComponent {

Marl::Threading::CriticalSection BalloonCallLock;

const std::wstring BalloonManager::DefaultId = L"#bal00";
const std::wstring BalloonManager::AllId = L"ALL";

namespace {
constexpr int BalloonCallPriority = 2;
}

BalloonManager::BalloonManager(Interpreter::ScriptEngine* engine, BalloonFactory factory)
    : engine_(engine), factory_(std::move(factory)) {}

void BalloonManager::CreateNamedBalloons() {
    GetOrCreateBalloon(DefaultId);
    if (engine_ == nullptr || engine_->Registry() == nullptr) return;
    const Script::RecordRegistry& registry = *engine_->Registry();
    for (int index : registry.IndexesOfKind(Script::BALLOON_ORDER_REG)) {
        const Script::ScriptRecord* record = registry.RecordAt(index);
        if (record == nullptr) continue;
        std::wstring name = EvaluateTextInLocalScope(*engine_, *record);
        if (!name.empty()) GetOrCreateBalloon(name);
    }
}

// A known id answers its existing balloon, so order records that share a name make no duplicates.
// The id is used as it stands: an empty one does not become the default here. When the factory
// gives null nothing is stored, and a later call tries again.
ManagedBalloon* BalloonManager::GetOrCreateBalloon(const std::wstring& id) {
    auto found = balloons_.find(id);
    if (found != balloons_.end()) return found->second;
    ManagedBalloon* balloon = factory_ ? factory_(id) : nullptr;
    if (balloon == nullptr) return nullptr;
    balloons_.emplace(id, balloon);
    stacking_.push_back(balloon);
    return balloon;
}

std::vector<ManagedBalloon*> BalloonManager::Addressed(const std::wstring& id) const {
    std::vector<ManagedBalloon*> addressed;
    if (id == AllId) {
        // Follows the map, so the balloons come in id order, not in stacking order.
        for (const auto& [key, balloon] : balloons_) addressed.push_back(balloon);
    } else if (ManagedBalloon* balloon = Single(id)) {
        addressed.push_back(balloon);
    }
    return addressed;
}

ManagedBalloon* BalloonManager::Single(const std::wstring& id) const {
    auto found = balloons_.find(id.empty() ? DefaultId : id);
    return found != balloons_.end() ? found->second : nullptr;
}

void BalloonManager::QueueBalloonCall(const std::wstring& name) {
    Marl::Threading::ScopedLock lock(BalloonCallLock);
    queuedCalls_.emplace_back(name, BalloonCallPriority, 0);
}

void BalloonManager::FlushBalloonCalls() {
    Marl::Threading::ScopedLock lock(BalloonCallLock);
    std::vector<EventRequest> taken;
    // The swap empties the queue before an order starts, so a call queued by a started order
    // cannot grow the vector being walked. The lock is held until the final clear, so calls from
    // other threads wait and stay for the next flush.
    taken.swap(queuedCalls_);
    for (const EventRequest& request : taken)
        if (!request.name.empty()) StartBalloonOrder(request);
    // Calls that the started orders queued go with them.
    queuedCalls_.clear();
}

void BalloonManager::StartBalloonOrder(const EventRequest& request) {
    if (request.name.empty() || engine_ == nullptr || engine_->Registry() == nullptr) return;
    const Script::ScriptRecord& record = engine_->Registry()->FindByName(request.name);
    std::wstring balloonName = EvaluateTextInLocalScope(*engine_, record);
    ManagedBalloon* balloon = Single(balloonName);
    if (balloon != nullptr) balloon->ShowOrder(request.name);
}

void BalloonManager::OpenBalloon(const std::wstring& id, int sizeStep, int opacityStep) {
    SendTransition(id, BalloonTransition::Opening(sizeStep, opacityStep));
}

void BalloonManager::CloseBalloon(const std::wstring& id, int sizeStep, int opacityStep,
                                  Interpreter::TokenList code) {
    SendTransition(id, BalloonTransition::Closing(sizeStep, opacityStep, std::move(code)));
}

void BalloonManager::SendTransition(const std::wstring& id, const BalloonTransition& transition) {
    for (ManagedBalloon* balloon : Addressed(id)) {
        // Taken anew for each balloon, around the push alone; BalloonObject holds the same lock
        // while it replaces its transitions.
        Marl::Threading::ScopedLock lock(BalloonTransitionLock);
        balloon->PushTransition(transition);
    }
}

void BalloonManager::TerminateBalloon(const std::wstring& id) {
    for (ManagedBalloon* balloon : Addressed(id)) balloon->Terminate();
}

void BalloonManager::MoveBalloon(const std::wstring& id, double x, double y) {
    for (ManagedBalloon* balloon : Addressed(id)) balloon->SetOrderPosition(x, y);
}

// Reads one balloon, so ALL is no group here; without a balloon the answer is 0.
int BalloonManager::GetBalloonFrameNum(const std::wstring& id) const {
    ManagedBalloon* balloon = Single(id);
    return balloon != nullptr ? balloon->GetFrameNum() : 0;
}

void BalloonManager::SetBalloonFrameNum(const std::wstring& id, int n) {
    if (ManagedBalloon* balloon = Single(id)) balloon->SetFrameNum(n);
}

void BalloonManager::BalloonToTop(const std::wstring& id) {
    if (id == AllId) {
        // Raised in list order, the last entry last, so the list stays as it is.
        for (ManagedBalloon* balloon : stacking_) balloon->Raise();
        return;
    }
    ManagedBalloon* balloon = Single(id);
    if (balloon == nullptr) return;
    // Moves the balloon to the end: A, B, C with A raised becomes B, C, A.
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), balloon), stacking_.end());
    stacking_.push_back(balloon);
    balloon->Raise();
}

void BalloonManager::ActivateAll() {
    for (const auto& [id, balloon] : balloons_) balloon->Activate();
}

void BalloonManager::DeactivateAll() {
    for (const auto& [id, balloon] : balloons_) balloon->Deactivate();
}

void BalloonManager::SetScaleAll(double scale) {
    for (const auto& [id, balloon] : balloons_) balloon->SetScale(scale);
}

void BalloonManager::SetAlphaAll(double alpha) {
    for (const auto& [id, balloon] : balloons_) balloon->SetAlpha(alpha);
}

void BalloonManager::MuteAll() {
    for (const auto& [id, balloon] : balloons_) balloon->Mute();
}

void BalloonManager::UnmuteAll() {
    for (const auto& [id, balloon] : balloons_) balloon->Unmute();
}

void BalloonManager::FollowView(GameObject* view) {
    for (ManagedBalloon* balloon : stacking_) balloon->FollowView(view);
}

int BalloonManager::QueuedCallCount() const {
    Marl::Threading::ScopedLock lock(BalloonCallLock);
    return static_cast<int>(queuedCalls_.size());
}

}  // namespace Vorn::GameComponent
