#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "Framework/Gui/Cursor.h"
#include "Framework/Gui/LayeredWidget.h"
#include "Framework/Gui/WidgetListeners.h"
#include "Source/GameComponent/GameObject.h"
#include "Source/GameComponent/MenuRequest.h"
#include "Source/GameComponent/ViewEvent.h"

namespace Marl::Graphics {
class BufferedImage;
}

namespace Vorn::GameComponent {

// What the end of the Windows session runs (start-up installs it). Every
// view's window hears WM_ENDSESSION; the handler runs for the first that
// says the session really ends, and never again. Installing re-arms it.
void SetSessionEndHandler(std::function<void()> handler);

// Something on the desktop that can be seen and clicked: a character or a
// balloon. It has a layered window of its own, or draws into an ancestor's
// when docked below another view. Window events are only queued here on the
// user-interface thread; the frame thread drains them in its input pass.
class ViewObject : public GameObject,
                   public Marl::Gui::OnAppListener,
                   public Marl::Gui::OnQueryEndSessionListener,
                   public Marl::Gui::OnEndSessionListener,
                   public Marl::Gui::OnCursorEnterListener,
                   public Marl::Gui::OnResolutionChangeListener,
                   public Marl::Gui::OnMenuItemListener,
                   public Marl::Gui::OnAcceleratorListener,
                   public Marl::Gui::OnMouseMoveListener,
                   public Marl::Gui::OnMouseDownListener,
                   public Marl::Gui::OnMouseUpListener,
                   public Marl::Gui::OnMouseDoubleClickListener,
                   public Marl::Gui::OnCaptureChangedListener,
                   public Marl::Gui::OnInitMenuPopupListener,
                   public Marl::Gui::OnWomDoneListener {
public:
    explicit ViewObject(GameObject* parent);
    ~ViewObject() override;

    std::wstring GetClassName() const override { return L"ViewObject"; }
    void UpdateInput() override;
    void Render() override;
    void InsertIntoParent(GameObject* parent) override;
    Marl::Graphics::PaintDevice* GetWindowDevice() override;
    bool IsView() const override { return true; }
    void Hide() override;
    void SetScale(double scale) override;
    double GetZ() const override;
    void SetZ(double z) override;
    void SetX(double x) override;
    void SetY(double y) override;
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    void SetPosition(double x, double y) override;
    void SetRect(double x, double y, double width, double height) override;

    virtual Marl::Gui::Widget* GetWidget() const { return widgetInUse_; }
    virtual Marl::Graphics::BufferedImage* GetDrawBuffer() { return nullptr; }
    virtual void MarkContentStale() {}
    virtual void MarkContentDrawn() {}
    virtual bool IsContentDrawn() const { return false; }
    virtual bool IsContentStale() const { return false; }
    virtual void Invalidate();
    virtual void MarkPainted() { painted_ = true; }
    virtual bool IsPainted() const { return painted_; }
    virtual bool NeedsPaint() const { return !painted_; }
    virtual void MoveTo(double x, double y);
    virtual bool IsPopupMenuVisible() const;
    virtual void Raise();
    virtual void SetTopmost();
    virtual void SetNotTopmost();
    virtual bool IsTopmost() const { return topmost_; }
    virtual double GetAlpha() const { return alpha_; }
    virtual void SetAlpha(double alpha);

    // The input operations the frame thread calls; characters and balloons
    // override them.
    virtual void OnCursorEnter(ViewObject* sender, const ViewEvent& event) {}
    virtual void OnMenuCommand(ViewObject* sender, const ViewEvent& event) {}
    virtual void OnInitMenuPopup(ViewObject* sender, const ViewEvent& event) {}
    virtual void OnLeftDown(ViewObject* sender, const ViewEvent& event) {}
    virtual void OnRightDown(ViewObject* sender, const ViewEvent& event) {}
    virtual void OnLeftUp(ViewObject* sender, const ViewEvent& event) {}
    virtual void OnRightUp(ViewObject* sender, const ViewEvent& event) {}
    // User-interface thread: a menu asked for through WM_APP+4; the
    // record's point is on the screen.
    virtual void OnMenuRequest(ViewObject* receiver, const ViewEvent& record, const MenuRequest& request) {}

    void DispatchEvents();
    void UpdateWindowOwnership();
    void RestackWindows();

    // Listener parts (user-interface thread).
    void OnApp(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void OnQueryEndSession(Marl::Gui::Widget*, unsigned, unsigned, int) override {}
    void OnEndSession(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void OnCursorEnter(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void OnResolutionChange(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void OnMenuItem(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void OnAccelerator(Marl::Gui::Widget*, unsigned, unsigned, int) override {}
    void OnMouseMove(Marl::Gui::Widget*, unsigned, unsigned, int) override {}
    void OnMouseDown(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void OnMouseUp(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void OnMouseDoubleClick(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void OnCaptureChanged(Marl::Gui::Widget*, unsigned, unsigned, int) override {}
    void OnInitMenuPopup(Marl::Gui::Widget* sender, unsigned message, unsigned wParam, int lParam) override;
    void OnWomDone(Marl::Gui::Widget*, unsigned, unsigned, int) override {}

    Marl::Gui::LayeredWidget* OwnWidget() const { return ownWidget_.get(); }
    Marl::Gui::CursorHandle GetCursor() const { return cursor_; }
    void SetCursorHandle(Marl::Gui::CursorHandle cursor) { cursor_ = cursor; }
    void* GetPopupWindow() const { return popupWindow_; }
    void SetPopupWindow(void* window) { popupWindow_ = window; }
    size_t QueuedEventCount() const;

private:
    void MakeOwnWidget();
    // The widget in use takes the view's rectangle, in screen coordinates.
    void PlaceWidget();
    void RegisterListeners();
    void Queue(const ViewEvent& event);
    Marl::Gui::Widget* WidgetOf(GameObject* node) const;

    Marl::Gui::Widget* widgetInUse_ = nullptr;
    std::unique_ptr<Marl::Gui::LayeredWidget> ownWidget_;
    double alpha_ = 1.0;
    bool painted_ = false;
    bool topmost_ = false;
    Marl::Gui::CursorHandle cursor_ = nullptr;
    void* popupWindow_ = nullptr;
    std::deque<ViewEvent> events_;
};

}  // namespace Vorn::GameComponent
