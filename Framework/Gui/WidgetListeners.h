#pragma once

namespace Marl::Gui {

class Widget;

// One interface per widget event that the system listens to; a class hears
// several events by deriving from several of them. Results are ignored.
#define MARL_GUI_LISTENER(Interface, Operation)                                               \
    class Interface {                                                                         \
    public:                                                                                   \
        virtual ~Interface() = default;                                                       \
        virtual void Operation(Widget* sender, unsigned message, unsigned wParam, int lParam) = 0; \
    };

MARL_GUI_LISTENER(OnAppListener, OnApp)
MARL_GUI_LISTENER(OnCloseListener, OnClose)
MARL_GUI_LISTENER(OnQueryEndSessionListener, OnQueryEndSession)
MARL_GUI_LISTENER(OnEndSessionListener, OnEndSession)
MARL_GUI_LISTENER(OnCursorEnterListener, OnCursorEnter)
MARL_GUI_LISTENER(OnResolutionChangeListener, OnResolutionChange)
MARL_GUI_LISTENER(OnMenuItemListener, OnMenuItem)
MARL_GUI_LISTENER(OnAcceleratorListener, OnAccelerator)
MARL_GUI_LISTENER(OnMouseMoveListener, OnMouseMove)
MARL_GUI_LISTENER(OnMouseDownListener, OnMouseDown)
MARL_GUI_LISTENER(OnMouseUpListener, OnMouseUp)
MARL_GUI_LISTENER(OnMouseDoubleClickListener, OnMouseDoubleClick)
MARL_GUI_LISTENER(OnCaptureChangedListener, OnCaptureChanged)
MARL_GUI_LISTENER(OnInitMenuPopupListener, OnInitMenuPopup)
MARL_GUI_LISTENER(OnWomDoneListener, OnWomDone)
// The shape of the events nothing in the system listens to.
MARL_GUI_LISTENER(EventListener, OnEvent)

#undef MARL_GUI_LISTENER

}  // namespace Marl::Gui
