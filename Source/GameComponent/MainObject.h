#pragma once
#include <functional>

#include "Framework/Gui/LayeredWidget.h"
#include "Source/GameComponent/CharacterObject.h"

namespace Vorn::GameComponent {

// The main character, from the "MAIN_OBJECT" entry: its window carries the
// main window title, owns the other characters' windows and holds the tray
// icon. It always stays behind every other character.
class MainObject : public CharacterObject, public Marl::Gui::OnCloseListener {
public:
    MainObject();
    // The same from the "MAIN_OBJECT" entry of another data folder.
    explicit MainObject(const std::wstring& dataFolder);
    ~MainObject() override;

    std::wstring GetClassName() const override { return L"MainObject"; }
    // Its own z stays behind every sibling; its balloons go to z + 1e8, in
    // front of every other character and its balloons.
    void SetZ(double z) override;
    void OnApp(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    // Closing the main window ends the program: the close handler runs,
    // then the message loop ends.
    void OnClose(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    void AddTrayIcon();
    void RemoveTrayIcon();
    void BringToForeground();
    Marl::Gui::LayeredWidget* Widget() const { return OwnWidget(); }

    // Where the tray menu opens, in the main window's client pixels (the
    // window already stands scaled), signed so that it never wraps.
    static Marl::Graphics::Point TrayMenuPoint(Marl::Graphics::Point cursor, Marl::Graphics::Vector2 position);

protected:
    double BalloonZ() const override { return balloonZ_; }

private:
    bool trayIconAdded_ = false;
    // Found while loading: the tray's clicks come on the user-interface
    // thread, while the frame thread fills the character's store.
    Marl::Media::WaveData* rightButtonSound_ = nullptr;
    double balloonZ_ = 0.0;
    std::function<void()> closeHandler_;
};

extern MainObject* MainObjectInstance;

}  // namespace Vorn::GameComponent
