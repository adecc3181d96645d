#pragma once
#include <memory>
#include <vector>

#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Graphics/Geometry.h"
#include "Framework/Gui/Object.h"
#include "Framework/Gui/Window.h"
#include "Framework/Gui/WidgetListeners.h"

// The widget's own operation of this name, not the Win32 macro.
#undef CreateWindow

namespace Marl::Gui {

// An on-screen element with its own window, a grow-only back buffer that
// painting goes into, and ordered listener lists, one per window event. An
// event calls its listeners in the order they were added and runs the
// built-in default only when nobody listens.
class Widget : public Object, public Marl::Graphics::PaintDevice {
public:
    // Makes a plain Window and passes it to the other constructor, so the native window is
    // requested before a derived constructor's body runs.
    Widget();
    // Takes ownership of a window not yet created.
    explicit Widget(Window* window);
    // The window keeps a raw pointer back to this object, so a copy would leave two widgets
    // claiming one window.
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    ~Widget() override;

    std::wstring ClassName() const override { return L"Widget"; }
    // Only marks the client area as needing paint; the pixels are copied when WM_PAINT is handled.
    virtual void Invalidate();
    virtual void Show();
    virtual void Hide();
    virtual bool IsVisible() const;
    virtual void Activate();
    // Keeps the stored top-left corner and changes the size; Move does the reverse.
    virtual void Resize(int width, int height);
    virtual void Move(int x, int y);
    // Resize, Move and SetGeometryXYWH as defined here all end in this method, so an override of
    // it sees their changes too.
    virtual void SetGeometry(const Marl::Graphics::Rect& rect);
    virtual void SetGeometryXYWH(int x, int y, int width, int height);
    virtual void Repaint();
    // Takes client coordinates. Call it only while WM_PAINT is being handled, since it opens with
    // BeginPaint; at other times use Invalidate.
    virtual void RepaintRect(const Marl::Graphics::Rect& rect);
    virtual void RepaintXYWH(int x, int y, int width, int height);

    // Window::Forward calls these operations with wParam and lParam cut to 32 bits. An override
    // replaces both the listeners and the default unless it calls Widget's version, as the
    // listener lists are private.
    virtual void OnUser(unsigned message, unsigned wParam, int lParam);
    virtual void OnApp(unsigned message, unsigned wParam, int lParam);
    virtual void OnCreate(unsigned message, unsigned wParam, int lParam);
    virtual void OnMove(unsigned message, unsigned wParam, int lParam);
    virtual void OnSize(unsigned message, unsigned wParam, int lParam);
    virtual void OnPaint(unsigned message, unsigned wParam, int lParam);
    virtual void OnClose(unsigned message, unsigned wParam, int lParam);
    // The window replies 1 whatever happens here, so listeners learn of the request but cannot
    // refuse it.
    virtual void OnQueryEndSession(unsigned message, unsigned wParam, int lParam);
    virtual void OnEndSession(unsigned message, unsigned wParam, int lParam);
    virtual void OnDestroy(unsigned message, unsigned wParam, int lParam);
    // Runs for each cursor message the window forwards, which Windows sends as the mouse moves,
    // and not just on entry.
    virtual void OnCursorEnter(unsigned message, unsigned wParam, int lParam);
    // The reply to Windows comes from the window's own stored value, not from this operation.
    virtual void OnMouseActivate(unsigned message, unsigned wParam, int lParam);
    virtual void OnResolutionChange(unsigned message, unsigned wParam, int lParam);
    virtual void OnKeyDown(unsigned message, unsigned wParam, int lParam);
    virtual void OnKeyUp(unsigned message, unsigned wParam, int lParam);
    virtual void OnChar(unsigned message, unsigned wParam, int lParam);
    virtual void OnSysKeyDown(unsigned message, unsigned wParam, int lParam);
    virtual void OnSysKeyUp(unsigned message, unsigned wParam, int lParam);
    virtual void OnSysChar(unsigned message, unsigned wParam, int lParam);
    virtual void OnMenuItem(unsigned message, unsigned wParam, int lParam);
    virtual void OnAccelerator(unsigned message, unsigned wParam, int lParam);
    virtual void OnTimer(unsigned message, unsigned wParam, int lParam);
    virtual void OnHScroll(unsigned message, unsigned wParam, int lParam);
    virtual void OnVScroll(unsigned message, unsigned wParam, int lParam);
    // The position is still packed in lParam, in client pixels: 0x00140064 means x 100 and y 20.
    virtual void OnMouseMove(unsigned message, unsigned wParam, int lParam);
    // Shared by the left, right, middle and X buttons, as are the release and double-click
    // operations; message tells which button it was.
    virtual void OnMouseDown(unsigned message, unsigned wParam, int lParam);
    virtual void OnMouseUp(unsigned message, unsigned wParam, int lParam);
    virtual void OnMouseDoubleClick(unsigned message, unsigned wParam, int lParam);
    virtual void OnMouseWheel(unsigned message, unsigned wParam, int lParam);
    virtual void OnCaptureChanged(unsigned message, unsigned wParam, int lParam);
    // Called both when a size or move drag begins and when it ends; message tells them apart.
    virtual void OnSizeMove(unsigned message, unsigned wParam, int lParam);
    virtual void OnExtra(unsigned message, unsigned wParam, int lParam);
    virtual void OnInitMenuPopup(unsigned message, unsigned wParam, int lParam);
    virtual void OnWomDone(unsigned message, unsigned wParam, int lParam);

    // Each appends; a listener added twice is called twice. Listeners are not
    // owned and must outlive the widget or leave use before it goes.
    void AddAppListener(OnAppListener* listener) { appListeners_.push_back(listener); }
    // A close request that somebody hears leaves the window in place.
    void AddCloseListener(OnCloseListener* listener) { closeListeners_.push_back(listener); }
    void AddQueryEndSessionListener(OnQueryEndSessionListener* listener) { queryEndSessionListeners_.push_back(listener); }
    void AddEndSessionListener(OnEndSessionListener* listener) { endSessionListeners_.push_back(listener); }
    void AddCursorEnterListener(OnCursorEnterListener* listener) { cursorEnterListeners_.push_back(listener); }
    void AddResolutionChangeListener(OnResolutionChangeListener* listener) { resolutionChangeListeners_.push_back(listener); }
    void AddMenuItemListener(OnMenuItemListener* listener) { menuItemListeners_.push_back(listener); }
    void AddAcceleratorListener(OnAcceleratorListener* listener) { acceleratorListeners_.push_back(listener); }
    void AddMouseMoveListener(OnMouseMoveListener* listener) { mouseMoveListeners_.push_back(listener); }
    void AddMouseDownListener(OnMouseDownListener* listener) { mouseDownListeners_.push_back(listener); }
    void AddMouseUpListener(OnMouseUpListener* listener) { mouseUpListeners_.push_back(listener); }
    void AddMouseDoubleClickListener(OnMouseDoubleClickListener* listener) { mouseDoubleClickListeners_.push_back(listener); }
    void AddCaptureChangedListener(OnCaptureChangedListener* listener) { captureChangedListeners_.push_back(listener); }
    void AddInitMenuPopupListener(OnInitMenuPopupListener* listener) { initMenuPopupListeners_.push_back(listener); }
    void AddWomDoneListener(OnWomDoneListener* listener) { womDoneListeners_.push_back(listener); }

    // The widget keeps ownership, so the caller must not delete the result.
    Window* GetWindow() const { return window_.get(); }
    // The null test lets this be called after the window object has been released.
    HWND Handle() const { return window_ ? window_->Handle() : nullptr; }
    // The stored screen rectangle, not a fresh query. OnMove and OnSize do not update it here, so
    // a move made outside SetGeometry does not show in it.
    Marl::Graphics::Rect Geometry() const { return {left_, top_, right_, bottom_}; }
    int Left() const { return left_; }
    int Top() const { return top_; }

    // The paint-device face: the widget's size over the back buffer's pixels.
    int Width() const override { return right_ - left_; }
    int Height() const override { return bottom_ - top_; }
    int Format() const override { return backBuffer_ ? backBuffer_->Format() : 7; }
    // The buffer can be larger than the widget: it starts at 512 by 512 and does not shrink for a
    // 300-pixel-wide widget. Stepping through rows by Width() can therefore land in the wrong
    // place; take the row length from the buffer.
    std::uint32_t* Pixels() override { return backBuffer_ ? backBuffer_->Pixels() : nullptr; }
    const std::uint32_t* Pixels() const override { return backBuffer_ ? backBuffer_->Pixels() : nullptr; }
    bool IsNull() const override { return !backBuffer_ || backBuffer_->IsNull(); }
    // Painters draw into the back buffer; call Invalidate afterwards to have the result shown.
    Marl::Graphics::PaintDevice* DrawingSurface() override { return backBuffer_.get(); }
    Marl::Graphics::BufferedImage* BackBuffer() const { return backBuffer_.get(); }

    // Already called by the constructor.
    bool CreateWindow();
    // Both conversions are left to the window and do not use the stored rectangle.
    Marl::Graphics::Point ClientToScreen(Marl::Graphics::Point p) const;
    Marl::Graphics::Point ScreenToClient(Marl::Graphics::Point p) const;
    // Puts this window directly below the other widget's window.
    void PlaceAfter(const Widget& other);
    // Raises the window without moving or resizing it, adding the window's own z-order flags.
    void BringToTop();

protected:
    // Changes the four fields only; the native window and the buffer are left as they were.
    void StoreGeometry(const Marl::Graphics::Rect& rect);
    // Reads Width() and Height(), so the new geometry must be stored first.
    void GrowBackBuffer();

    // Right and bottom are exclusive: left 10 and right 310 make a width of 300.
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    // Its back pointer to this widget is not owning, so the window must not outlive the widget.
    std::unique_ptr<Window> window_;
    // Declared after window_, so plain member destruction would free it first; the destructor
    // resets both by hand to get the opposite order.
    std::unique_ptr<Marl::Graphics::BufferedImage> backBuffer_;

private:
    template <class Listener>
    using List = std::vector<Listener*>;

    List<EventListener> userListeners_;
    List<OnAppListener> appListeners_;
    List<EventListener> createListeners_;
    List<EventListener> moveListeners_;
    List<EventListener> sizeListeners_;
    List<EventListener> paintListeners_;
    List<OnCloseListener> closeListeners_;
    List<OnQueryEndSessionListener> queryEndSessionListeners_;
    List<OnEndSessionListener> endSessionListeners_;
    List<EventListener> destroyListeners_;
    List<OnCursorEnterListener> cursorEnterListeners_;
    List<EventListener> mouseActivateListeners_;
    List<OnResolutionChangeListener> resolutionChangeListeners_;
    List<EventListener> keyDownListeners_;
    List<EventListener> keyUpListeners_;
    List<EventListener> charListeners_;
    List<EventListener> sysKeyDownListeners_;
    List<EventListener> sysKeyUpListeners_;
    List<EventListener> sysCharListeners_;
    List<OnMenuItemListener> menuItemListeners_;
    List<OnAcceleratorListener> acceleratorListeners_;
    List<EventListener> timerListeners_;
    List<EventListener> hScrollListeners_;
    List<EventListener> vScrollListeners_;
    List<OnMouseMoveListener> mouseMoveListeners_;
    List<OnMouseDownListener> mouseDownListeners_;
    List<OnMouseUpListener> mouseUpListeners_;
    List<OnMouseDoubleClickListener> mouseDoubleClickListeners_;
    List<EventListener> mouseWheelListeners_;
    List<OnCaptureChangedListener> captureChangedListeners_;
    List<EventListener> sizeMoveListeners_;
    List<EventListener> extraListeners_;
    List<OnInitMenuPopupListener> initMenuPopupListeners_;
    List<OnWomDoneListener> womDoneListeners_;
};

}  // namespace Marl::Gui
