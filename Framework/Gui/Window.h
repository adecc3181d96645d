#pragma once
#include <string>

#include "Framework/Gui/WindowsWindow.h"

namespace Marl::Gui {

class Widget;

// The window of a widget: every routed message becomes one of the widget's
// event operations, and the window answers with a fixed result.
class Window : public WindowsWindow {
public:
    Window() = default;
    ~Window() override;

    std::wstring ClassName() const override { return L"Window"; }
    void SetTitle(const std::wstring& title) override;
    const std::wstring& Title() const { return title_; }

    void SetOwnerWidget(Widget* widget) { ownerWidget_ = widget; }
    Widget* OwnerWidget() const { return ownerWidget_; }

    // The parent (owner) window may be null; the second argument is unused.
    bool Create(void* parent, void* unused) override;
    virtual void Resize(int width, int height);
    virtual void Move(int x, int y);
    virtual void SetBounds(int x, int y, int width, int height);
    virtual bool SetParentWindow(WindowsWindow* parent);
    virtual bool HasFrame() const { return false; }

    LRESULT OnUser() override;
    LRESULT OnApp() override;
    LRESULT OnCreate() override;
    LRESULT OnDestroy() override;
    LRESULT OnMove() override;
    LRESULT OnSize() override;
    LRESULT OnPaint() override;
    LRESULT OnClose() override;
    LRESULT OnQueryEndSession() override;
    LRESULT OnEraseBackground() override { return 1; }
    LRESULT OnEndSession() override;
    LRESULT OnSetCursor() override;
    LRESULT OnMouseActivate() override;
    LRESULT OnDisplayChange() override;
    LRESULT OnKeyDown() override;
    LRESULT OnKeyUp() override;
    LRESULT OnChar() override;
    LRESULT OnSysKeyDown() override;
    LRESULT OnSysKeyUp() override;
    LRESULT OnSysChar() override;
    LRESULT OnMenuCommand() override;
    LRESULT OnAcceleratorCommand() override;
    LRESULT OnTimer() override;
    LRESULT OnHScroll() override;
    LRESULT OnVScroll() override;
    LRESULT OnInitMenuPopup() override;
    LRESULT OnMouseMove() override;
    LRESULT OnLButtonDown() override;
    LRESULT OnLButtonUp() override;
    LRESULT OnLButtonDoubleClick() override;
    LRESULT OnRButtonDown() override;
    LRESULT OnRButtonUp() override;
    LRESULT OnRButtonDoubleClick() override;
    LRESULT OnMButtonDown() override;
    LRESULT OnMButtonUp() override;
    LRESULT OnMButtonDoubleClick() override;
    LRESULT OnMouseWheel() override;
    LRESULT OnXButtonDown() override;
    LRESULT OnXButtonUp() override;
    LRESULT OnXButtonDoubleClick() override;
    LRESULT OnCaptureChanged() override;
    LRESULT OnEnterSizeMove() override;
    LRESULT OnExitSizeMove() override;
    LRESULT OnWomDone() override;

protected:
    // Creates the window with the given extended style and first title.
    bool CreateStyled(void* parent, DWORD exStyle, const wchar_t* title);

private:
    using Event = void (Widget::*)(unsigned, unsigned, int);
    // Hands the stored message to one event operation of the owner widget.
    LRESULT Forward(Event event, LRESULT result);

    Widget* ownerWidget_ = nullptr;
    std::wstring title_;
};

}  // namespace Marl::Gui
