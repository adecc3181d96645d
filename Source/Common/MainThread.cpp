#include "Source/Common/MainThread.h"

#include "Framework/Gui/MessageLoop.h"
#include "Framework/Gui/PopupMenuWindow.h"
#include "Framework/Gui/WindowThread.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/System/FrameTimer.h"
#include "Framework/System/MemoryStatus.h"
#include "Framework/System/TimeService.h"
#include "Source/Application.h"
#include "Source/Common/FramePacing.h"
#include "Source/Common/SpeechInput.h"
#include "Source/GameComponent/CharacterRegistry.h"
#include "Source/GameComponent/CharacterScopes.h"
#include "Source/GameComponent/DesktopCoordinates.h"
#include "Source/GameComponent/DesktopObject.h"
#include "Source/GameComponent/FramePasses.h"
#include "Source/GameComponent/MainObject.h"

namespace Vorn::Common {

std::atomic<bool> DisplayChanged{false};
std::atomic<bool> ExitRequested{false};

namespace {
std::atomic<FrameObserver*> frameObserver{nullptr};
thread_local bool onFrameThread = false;
}

void SetFrameObserver(FrameObserver* observer) { frameObserver = observer; }

MainThread::MainThread() {
    // Windows that the frame thread's scripts make are made here.
    Marl::Gui::ServeWindowCalls();
    OnTimer();
    Marl::Gui::StartThreadTimer(500, &MainThread::OnTimer);
}

MainThread::~MainThread() {
    Vorn::GameComponent::DesktopObject::Instance().DeleteChildren();
    Marl::Gui::StopServingWindowCalls();
}

// Scripts read the date, time and memory figures from these snapshots, so
// what they see is at most one tick old.
void MainThread::OnTimer() {
    Marl::System::TimeService::Instance().Update();
    Marl::System::MemoryStatus::Instance().Update();
    // A popup menu's modal loop keeps this thread from the message loop,
    // which would see the end of the program only once the user dismissed
    // the menu; the timer still runs inside that loop.
    if (!Marl::Gui::MessageLoopActive) Marl::Gui::EndPopupMenu();
}

void MainThread::LoadCharacters() {
    using namespace Vorn::GameComponent;
    PublishDesktopVariables(DesktopRectangle());
    PublishMouseVariables(DesktopCursorPosition());
    for (const std::wstring& name : ListDataEntries(Marl::System::ApplicationDirectory() + L"\\Data")) {
        // The main object's entry gets no character in the registry.
        if (name == L"MAIN_OBJECT") continue;
        CharacterRegistry::Instance().CreateCharacter(name);
    }
    // Starting is a separate pass, so every character has been created before the first one
    // starts.
    CharacterRegistry::Instance().StartAll();
    if (MainObjectInstance != nullptr) MainObjectInstance->BringToForeground();
}

bool MainThread::IsFrameThread() { return onFrameThread; }

// A script error or any other exception leaves the loop and ends the program
// at the thread's entry, which hands it to the fatal-error exit.
void MainThread::Run() {
    using namespace Vorn::GameComponent;
    onFrameThread = true;
    Marl::System::FrameTimer timer(FramesPerSecond, TimerPeriodMs, FrameDurationMs);
    FramePacing pacing;
    pacing.base = Marl::System::MillisecondClock();
    DesktopObject& desktop = DesktopObject::Instance();
    while (IsRunning()) {
        PollSpeechInput();
        if (DisplayChanged) {
            Marl::Graphics::Rect r = DesktopRectangle();
            PublishDesktopVariables(r);
            desktop.SetRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
            DisplayChanged = false;
        }
        {
            // One cursor reading serves the whole frame.
            HeldCursorPosition cursor;
            PublishMouseVariables(DesktopCursorPosition());
            RunFramePasses(desktop);
        }

        if (FrameObserver* observer = frameObserver) observer->OnFrame();

        std::uint32_t wait = FinishFrame(pacing, Marl::System::MillisecondClock());
        if (WaitForStop(static_cast<int>(wait)) == 0) break;

        if (ExitRequested && CharacterRegistry::Instance().AllEnded()) {
            Marl::Gui::PostQuit(0);
            Marl::Gui::MessageLoopActive = false;
            RequestStop();
        }
    }
}

void PublishDesktopVariables(const Marl::Graphics::Rect& desktop) {
    Vorn::Interpreter::ParamScope& global = Vorn::GameComponent::GlobalScope();
    global.SetNumber(L"Left", desktop.left);
    global.SetNumber(L"Top", desktop.top);
    global.SetNumber(L"Right", desktop.right);
    global.SetNumber(L"Bottom", desktop.bottom);
    global.SetNumber(L"Width", desktop.right - desktop.left);
    global.SetNumber(L"Height", desktop.bottom - desktop.top);
}

void PublishMouseVariables(const Marl::Graphics::Point& mouse) {
    Vorn::Interpreter::ParamScope& global = Vorn::GameComponent::GlobalScope();
    global.SetNumber(L"MouseX", mouse.x);
    global.SetNumber(L"MouseY", mouse.y);
}

}  // namespace Vorn::Common
