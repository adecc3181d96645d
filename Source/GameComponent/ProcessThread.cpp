/*
 * Runs one program on its own thread and passes two results to others: whether the process was
 * created, through an atomic and an event, and its end, through a replaceable delivery function.
 * Start checks the request, Run does the work.
 */
#include "Source/GameComponent/ProcessThread.h"

#include <atomic>

namespace Vorn::GameComponent {

namespace {

void DropProgramEnd(CharacterObject*, const Vorn::Interpreter::TokenList&) {}

// Starts as a function that does nothing, and null restores it, so DeliverProgramEnd can call it
// without a check.
std::atomic<ProgramEndDelivery> delivery{&DropProgramEnd};

}  // namespace

void SetProgramEndDelivery(ProgramEndDelivery newDelivery) {
    delivery = newDelivery != nullptr ? newDelivery : &DropProgramEnd;
}

void DeliverProgramEnd(CharacterObject* requester, const Vorn::Interpreter::TokenList& code) {
    delivery.load()(requester, code);
}

// Joins while the members that Run uses still exist.
ProcessThread::~ProcessThread() { Join(); }

bool ProcessThread::Start() {
    if (request_.programPath.empty()) return false;
    if (!request_.code.empty() && request_.requester == nullptr) return false;
    // Busy from here on, so that a reaping before the body begins keeps it.
    Join();
    SetBusy(true);
    if (Thread::Start()) return true;
    SetBusy(false);
    return false;
}

void ProcessThread::ReportCreation(Creation outcome) {
    // Stored before the event is set, so a woken waiter reads the outcome.
    creation_ = outcome;
    creationEvent_.Set();
}

bool ProcessThread::WaitForCreation(int milliseconds) {
    // A timeout leaves the outcome Pending, which answers false.
    if (creation_ == Pending) creationEvent_.Wait(milliseconds);
    return creation_ == Created;
}

void ProcessThread::Run() {
    if (!Marl::System::StartProgram(request_.programPath, request_.commandLine, program_)) {
        ReportCreation(Failed);
        return;
    }
    processId_ = program_.processId;
    ReportCreation(Created);
    Marl::System::WaitForProgramEnd(program_);
    // Held through the delivery, so CutOff returns either after a hand-over has finished or before
    // one that will then be skipped.
    Marl::Threading::ScopedLock lock(deliveryLock_);
    if (!cutOff_ && request_.requester != nullptr) DeliverProgramEnd(request_.requester, request_.code);
}

void ProcessThread::CutOff() {
    Marl::Threading::ScopedLock lock(deliveryLock_);
    cutOff_ = true;
}

}  // namespace Vorn::GameComponent
