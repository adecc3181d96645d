/*
 * Runs the main character, which adds a tray icon, program shutdown and a fixed depth to an
 * ordinary CharacterObject. The constructor registers it as its own window's close listener, so a
 * close request reaches OnClose, which ends the message loop. Tray clicks arrive through OnApp: a
 * left press raises the windows, a right press requests the main menu. trayIconAdded_ keeps adding
 * and removing the icon paired, down to the destructor.
 */
#include "Source/GameComponent/MainObject.h"

#include <cmath>

#include "Framework/Gui/MessageLoop.h"
#include "Framework/Gui/ProgramIcon.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Source/Common/ApplicationInfo.h"
#include "Source/GameComponent/BalloonObject.h"
#include "Source/GameComponent/DesktopCoordinates.h"
#include "Source/GameComponent/DesktopObject.h"
#include "Source/GameComponent/ProcessManager.h"
#include "Source/GameComponent/ZOrderQueue.h"

namespace Vorn::GameComponent {

MainObject* MainObjectInstance = nullptr;

namespace {
constexpr unsigned TrayMessage = 0x8002;  // WM_APP+2
constexpr int LeftButtonDown = 0x201;
constexpr int RightButtonDown = 0x204;
constexpr double MainZ = -1e11;
constexpr double BalloonLift = 1e8;
}  // namespace

MainObject::MainObject() : MainObject(Marl::System::ApplicationDirectory() + L"\\Data") {}

MainObject::MainObject(const std::wstring& dataFolder)
    : CharacterObject(&DesktopObject::Instance(), L"MAIN_OBJECT", dataFolder) {
    OwnWidget()->GetWindow()->SetTitle(Vorn::Common::MainWindowTitle());
    OwnWidget()->AddCloseListener(this);
    SetZ(0.0);
    rightButtonSound_ = FindSound(Info().soundNameRButton);
}

// The icon goes first, while the base class part that holds the window still exists. The global
// pointer is cleared only if it names this object, so destroying another instance leaves it alone.
MainObject::~MainObject() {
    if (trayIconAdded_) RemoveTrayIcon();
    if (MainObjectInstance == this) MainObjectInstance = nullptr;
}

// The node itself is given MainZ whatever z is passed; z only places the balloons. With z 5 they
// get 100000005 while the node stays at -1e11. The re-sort is queued, not done here.
void MainObject::SetZ(double z) {
    balloonZ_ = z + BalloonLift;
    ForEachBalloonView([this](BalloonObject& balloon) { balloon.SetZ(balloonZ_); });
    GameObject::SetZ(MainZ);
    QueueResort(this);
}

// Turns a desktop point into one relative to the character, cutting the fraction toward zero:
// cursor x 100 with position x 120.5 gives -20, not -21.
Marl::Graphics::Point MainObject::TrayMenuPoint(Marl::Graphics::Point cursor, Marl::Graphics::Vector2 position) {
    return {static_cast<int>(std::trunc(cursor.x - position.x)), static_cast<int>(std::trunc(cursor.y - position.y))};
}

// For the tray message lParam carries the mouse event; events other than the two button presses
// are dropped, while other messages go to the base class.
void MainObject::OnApp(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) {
    if (message != TrayMessage) {
        CharacterObject::OnApp(sender, message, wParam, lParam);
        return;
    }
    if (lParam == LeftButtonDown) {
        if (sender != nullptr) Marl::Gui::BringWindowToForeground(sender->Handle());
        if (ProcessManagerInstance != nullptr) ProcessManagerInstance->RaiseWindows();
    } else if (lParam == RightButtonDown) {
        RequestMenu(this, L"MainMenu", TrayMenuPoint(GameComponent::DesktopCursorPosition(), GetPosition()));
        if (rightButtonSound_ != nullptr) SoundChannel().PlayOneShot(rightButtonSound_);
    }
}

// The window stays until tear-down: destroying it and the windows it owns
// takes seconds under Wine, and the handler saves before that.
void MainObject::OnClose(Marl::Gui::Widget*, unsigned, unsigned, int) {
    if (closeHandler_) closeHandler_();
    Marl::Gui::PostQuit(0);
    Marl::Gui::MessageLoopActive = false;
}

void MainObject::AddTrayIcon() {
    // A repeated call replaces the icon, so there is never a second one to remove.
    if (trayIconAdded_) RemoveTrayIcon();
    OwnWidget()->GetWindow()->AddTrayIcon(nullptr, nullptr, Marl::Gui::LoadProgramIcon(16), Vorn::Common::DisplayName);
    trayIconAdded_ = true;
}

void MainObject::RemoveTrayIcon() {
    OwnWidget()->GetWindow()->RemoveTrayIcon();
    trayIconAdded_ = false;
}

void MainObject::BringToForeground() { Marl::Gui::BringWindowToForeground(OwnWidget()->Handle()); }

}  // namespace Vorn::GameComponent
