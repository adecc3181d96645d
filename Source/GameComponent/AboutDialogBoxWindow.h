#pragma once
#include <memory>
#include <string>

#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Graphics/GdiFont.h"
#include "Framework/Gui/WindowsWindow.h"
#include "Source/GameComponent/AboutSource.h"

namespace Vorn::GameComponent {

// A character's About box: its name, picture, version, web link and
// copyright over the button face, and an OK button that hides it. Made
// hidden with the character; closing only hides it.
class AboutDialogBoxWindow : public Marl::Gui::WindowsWindow {
public:
    static constexpr int OkButtonId = 0;
    static constexpr int LinkControlId = 1;

    explicit AboutDialogBoxWindow(const AboutSource* character);
    ~AboutDialogBoxWindow() override;

    std::wstring ClassName() const override { return L"AboutDialogBoxWindow"; }
    // The first argument is the owner window.
    bool Create(void* owner, void* unused) override;
    // Shown in the middle of the desktop and brought to the front.
    void Show() override;

    LRESULT OnCreate() override { return 0; }
    LRESULT OnPaint() override;
    LRESULT OnClose() override;
    LRESULT OnNotify() override;
    LRESULT OnCommand() override;

    HWND OkButton() const { return okButton_; }
    HWND LinkControl() const { return linkControl_; }
    const std::wstring& LinkAddress() const { return linkAddress_; }

private:
    // Draws the content; answers the top of the last line's place.
    int PaintContent();

    const AboutSource* character_;
    std::unique_ptr<Marl::Graphics::GdiFont> font_;
    HWND okButton_ = nullptr;
    HWND linkControl_ = nullptr;
    std::wstring linkAddress_;
    Marl::Graphics::BufferedImage picture_{16, 16};
};

}  // namespace Vorn::GameComponent
