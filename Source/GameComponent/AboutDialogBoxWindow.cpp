#include "Source/GameComponent/AboutDialogBoxWindow.h"

#include <algorithm>

#include "Framework/Graphics/FontDescription.h"
#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/Painter.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "Framework/Gui/DialogControls.h"
#include "Framework/Gui/PaintSession.h"
#include "Framework/System/OpenDocument.h"

namespace Vorn::GameComponent {

using Marl::Graphics::Point;
using Marl::Graphics::Rect;

namespace {

constexpr int DialogWidth = 380;
constexpr int DialogHeight = 190;
constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 22;
// Room kept below the content for the OK button.
constexpr int ButtonArea = 49;
constexpr int LabelIndent = 55;
constexpr int ValueGap = 15;
constexpr int NotifyClick = -2;

}  // namespace

// A null character is allowed: the window then has no owner and paints empty values.
AboutDialogBoxWindow::AboutDialogBoxWindow(const AboutSource* character) : character_(character) {
    Create(character != nullptr ? character->window : nullptr, nullptr);
    Marl::Gui::AddModalDialogFrame(handle_);
    SetClientSize(DialogWidth, DialogHeight);
    font_ = std::make_unique<Marl::Graphics::GdiFont>(
        Marl::Graphics::FontDescription(9, L"", 0xFF000000, Marl::Graphics::GlyphFormatGray8, false));
    // With a client width of 380 the button starts at (380 - 90) / 2 = 145. Its top lies 40 above
    // the client's bottom, which leaves 18 free below it.
    const int left = (ClientWidth() - ButtonWidth) / 2;
    const int top = ClientHeight() - 40;
    okButton_ = Marl::Gui::CreatePushButton(handle_, L"OK", {left, top, left + ButtonWidth, top + ButtonHeight},
                                            OkButtonId, font_->Handle());
}

AboutDialogBoxWindow::~AboutDialogBoxWindow() {
    // The controls go with the window, before the font they use.
    DestroyQuietly();
}

bool AboutDialogBoxWindow::Create(void* owner, void*) {
    handle_ = Marl::Gui::CreateDialogFrameWindow(this, static_cast<HWND>(owner), L"AboutDialogBoxWindow",
                                                 DialogWidth, DialogHeight);
    return handle_ != nullptr;
}

void AboutDialogBoxWindow::Show() {
    if (handle_ == nullptr) return;
    Marl::Gui::WindowsWindow::Show();
    Marl::Gui::CentreOnDesktop(handle_);
    Marl::Gui::BringToForeground(handle_);
}

LRESULT AboutDialogBoxWindow::OnPaint() {
    SetTitle((character_ != nullptr ? character_->objectName : std::wstring()) + L" について");
    const int y = PaintContent();
    // With y = 160 the client height grows from 190 to 209 and the button moves down to 169. The
    // paint asked for at the end then finds 209 < 209 false, which stops the cycle.
    if (ClientHeight() < y + ButtonArea) {
        const int width = ClientWidth();
        SetClientSize(width, y + ButtonArea);
        const int left = (ClientWidth() - ButtonWidth) / 2;
        const int top = ClientHeight() - 40;
        Marl::Gui::MoveControl(okButton_, {left, top, left + ButtonWidth, top + ButtonHeight});
        Marl::Gui::InvalidateAll(handle_);
    }
    return 0;
}

int AboutDialogBoxWindow::PaintContent() {
    static const AboutSource none;
    const AboutSource& c = character_ != nullptr ? *character_ : none;
    Marl::Gui::PaintSession paint(handle_, font_ ? font_->Handle() : nullptr);
    const int clientWidth = ClientWidth();
    Point p{0, 32};

    const Rect measured = paint.Measure(c.appName, 0, 0);
    const int nameLeft = p.x + (clientWidth - (measured.right - measured.left)) / 2;
    const Rect name = paint.Measure(c.appName, nameLeft, p.y);
    paint.Draw(c.appName, name, true);

    // The picture goes over the button face at its own place, wherever the text is.
    Marl::Graphics::Image32* image = c.image;
    if (image != nullptr && !image->IsNull()) {
        const Point size{image->Width(), image->Height()};
        picture_.EnsureSize(size);
        Marl::Graphics::Painter painter(&picture_);
        Marl::Graphics::FillRect(&picture_, {0, 0, picture_.Width(), picture_.Height()},
                                 Marl::Gui::PaintSession::ButtonFaceColour());
        painter.DrawImage({0, 0}, image, {0, 0, size.x, size.y});
        paint.Blit(picture_, {c.dlgImagePosX, c.dlgImagePosY}, size);
    }

    p = {0, name.bottom + 24};
    Rect last = paint.Measure(L"Version:", p.x + LabelIndent, p.y);
    const int lineHeight = last.bottom - last.top;
    paint.Draw(L"Version:", last, false);
    p.x = last.right;
    if (!c.version.empty()) {
        last = paint.Measure(c.version, p.x + ValueGap, p.y);
        paint.Draw(c.version, last, false);
    }

    p = {0, last.bottom + 10};
    last = paint.Measure(L"Website:", p.x + LabelIndent, p.y);
    paint.Draw(L"Website:", last, false);
    p.x = last.right;
    if (!c.url.empty()) {
        last = paint.Measure(c.url, p.x + ValueGap, p.y);
        if (linkControl_ == nullptr) {
            linkControl_ = Marl::Gui::CreateLinkControl(handle_, Marl::Gui::LinkMarkup(c.url), last, LinkControlId,
                                                        font_ ? font_->Handle() : nullptr);
            linkAddress_ = c.url;
        }
    }

    p = {0, last.bottom + 10};
    int lastLineTop = p.y;
    if (!c.copyright.empty()) {
        const Rect copyright = paint.Measure(c.copyright, p.x + LabelIndent, p.y);
        paint.Draw(c.copyright, copyright, true);
        // A copyright of several lines ends lower: the room for the button
        // is kept below its last line, not its first.
        lastLineTop = std::max(p.y, copyright.bottom - lineHeight);
    }
    return lastLineTop;
}

LRESULT AboutDialogBoxWindow::OnClose() {
    Hide();
    return 0;
}

// Opens linkAddress_, the address the control was made with, not the character's current url.
LRESULT AboutDialogBoxWindow::OnNotify() {
    if (Marl::Gui::NotificationCode(lParam_) == NotifyClick && Marl::Gui::ControlIdOf(wParam_) == LinkControlId)
        Marl::System::OpenDocument(linkAddress_);
    return 0;
}

LRESULT AboutDialogBoxWindow::OnCommand() {
    if (Marl::Gui::ControlIdOf(wParam_) == OkButtonId) Hide();
    return 0;
}

}  // namespace Vorn::GameComponent
