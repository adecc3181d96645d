#include "Preferences/PreferencesDialogBoxWindow.h"

#include "Framework/Graphics/FontDescription.h"
#include "Framework/Gui/DialogControls.h"
#include "Framework/Gui/MessageLoop.h"
#include "Framework/Gui/PaintSession.h"
#include "Framework/Gui/ProgramIcon.h"
#include "Framework/IO/FullPath.h"
#include "Preferences/BrowseForFile.h"

using Marl::Graphics::Rect;

namespace {

constexpr int DialogClientWidth = 600;
constexpr int DialogClientHeight = 300;
// Rows do not adapt to the window: the fifth edit box spans 250 to 268, inside the group box that
// ends at 290.
constexpr int RowStep = 50;

}  // namespace

PreferencesDialogBoxWindow::PreferencesDialogBoxWindow(const std::wstring& templatePath,
                                                       const std::wstring& settingsPath)
    : templatePath_(templatePath), settingsPath_(Marl::IO::FullPath(settingsPath)) {
    LoadTemplate(templatePath_);
    LoadSettings(settingsPath_);
    Marl::Gui::CreateHiddenOwnerWindow(owner_.get(), ClassName());
    if (!Create(owner_->Handle(), nullptr)) return;
    Marl::Gui::SetProgramIcons(handle_);
    SetClientSize(DialogClientWidth, DialogClientHeight);
}

PreferencesDialogBoxWindow::~PreferencesDialogBoxWindow() {
    // The owner takes the owned dialog and its controls with it, while every
    // field their last notifications may touch still lives, and before the font.
    owner_.reset();
    DestroyQuietly();
}

bool PreferencesDialogBoxWindow::Create(void* owner, void*) {
    handle_ = Marl::Gui::CreateDialogFrameWindow(this, static_cast<HWND>(owner), ClassName(), DialogClientWidth,
                                                 DialogClientHeight);
    return handle_ != nullptr;
}

void PreferencesDialogBoxWindow::Show() {
    Marl::Gui::WindowsWindow::Show();
    Marl::Gui::CentreOnDesktop(handle_);
    Marl::Gui::BringToForeground(handle_);
}

LRESULT PreferencesDialogBoxWindow::OnCreate() {
    // The font is made before the controls, as CreateControls takes its handle for each of them.
    font_ = std::make_unique<Marl::Graphics::GdiFont>(
        Marl::Graphics::FontDescription(9, L"", 0xFF000000, Marl::Graphics::GlyphFormatGray8, false));
    CreateControls();
    return 0;
}

void PreferencesDialogBoxWindow::CreateControls() {
    HFONT font = font_->Handle();
    // With the group box ending at 490 the buttons span 500 to 590, within the client width of
    // 600.
    const int buttonLeft = groupRect_.right + 10;
    const int okTop = groupRect_.top + 10;
    okButton_ = Marl::Gui::CreatePushButton(handle_, L"OK", {buttonLeft, okTop, buttonLeft + 90, okTop + 22}, OkId,
                                            font);
    const int cancelTop = groupRect_.top + 40;
    cancelButton_ = Marl::Gui::CreatePushButton(handle_, L"キャンセル",
                                                {buttonLeft, cancelTop, buttonLeft + 90, cancelTop + 22}, CancelId,
                                                font);
    groupBox_ = Marl::Gui::CreateGroupBox(handle_, L"実行ファイルパス", groupRect_, GroupBoxId, font);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const int row = static_cast<int>(i) * RowStep;
        const int id = static_cast<int>(i);
        const int editX = editRect_.left + 20;
        const int editY = editRect_.top + 50 + row;
        // right and bottom of editRect_ serve as width and height here. For the second row the
        // edit box runs from (20, 100) to (420, 118) and its browse button from (430, 98) to (480,
        // 120).
        const int editWidth = editRect_.right;
        HWND edit = Marl::Gui::CreateEditBox(
            handle_, L"", {editX, editY, editX + editWidth, editY + editRect_.bottom}, FirstEditId + id, font);
        const int browseX = editX + editWidth + 10;
        const int browseY = editY - 2;
        Marl::Gui::CreatePushButton(handle_, L"参照", {browseX, browseY, browseX + 50, browseY + 22},
                                    FirstBrowseId + id, font);
        // The box has to be in the list before SetEntryValue runs, or the value would be stored
        // but not shown. The call also brings a loaded value with single backslashes into the
        // doubled form.
        editBoxes_.push_back(edit);
        SetEntryValue(i, entries_[i].value);
    }
    Marl::Gui::InvalidateAll(handle_);
}

void PreferencesDialogBoxWindow::SetEntryValue(size_t index, const std::wstring& text) {
    std::wstring shown = entries_.SetEntryValue(index, text);
    // An entry without an edit box yet is still updated; only the display is skipped.
    if (index < editBoxes_.size()) Marl::Gui::SetControlText(editBoxes_[index], shown);
}

LRESULT PreferencesDialogBoxWindow::OnPaint() {
    SetTitle(L"環境設定");
    PaintLabels();
    return 0;
}

void PreferencesDialogBoxWindow::PaintLabels() {
    Marl::Gui::PaintSession paint(handle_, font_ ? font_->Handle() : nullptr);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::wstring& label = entries_[i].label;
        // Puts each label 15 above its edit box: 35 against 50 in the first row, 85 against 100 in
        // the second.
        const int top = 35 + RowStep * static_cast<int>(i);
        // The cell is measured up to a NUL the label may hold; the whole label is drawn.
        const Rect cell = paint.Measure(label.substr(0, label.find(L'\0')), 20, top);
        paint.Draw(label, cell, false);
    }
}

LRESULT PreferencesDialogBoxWindow::OnClose() {
    Finish();
    return 0;
}

// Hides the dialog and ends the message loop.
void PreferencesDialogBoxWindow::Finish() {
    Hide();
    Marl::Gui::PostQuit(0);
    Marl::Gui::MessageLoopActive = false;
}

void PreferencesDialogBoxWindow::StoreEditText(size_t index) {
    // The index must belong to an existing edit box; both callers in OnCommand keep it below the
    // size of editBoxes_.
    SetEntryValue(index, Marl::Gui::ControlText(editBoxes_[index], TextCapacity));
}

LRESULT PreferencesDialogBoxWindow::OnCommand() {
    const int id = Marl::Gui::ControlIdOf(wParam_);
    const int code = Marl::Gui::CommandNotificationCode(wParam_);
    const int count = static_cast<int>(editBoxes_.size());
    if (id == OkId) {
        for (size_t i = 0; i < editBoxes_.size(); ++i) StoreEditText(i);
        exitCode_ = SaveSettings(settingsPath_) ? 0 : SaveFailedExitCode;
        Finish();
    } else if (id == CancelId) {
        Finish();
    } else if (id >= FirstEditId && id < FirstEditId + count) {
        if (code == Marl::Gui::EditLostFocus) StoreEditText(static_cast<size_t>(id - FirstEditId));
    } else if (id >= FirstBrowseId && id < FirstBrowseId + count) {
        std::wstring chosen;
        if (BrowseForFile(handle_, TextCapacity, chosen))
            SetEntryValue(static_cast<size_t>(id - FirstBrowseId), chosen);
    }
    return 0;
}
