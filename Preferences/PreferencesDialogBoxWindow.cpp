#include "Preferences/PreferencesDialogBoxWindow.h"

#include "Framework/Gui/MessageLoop.h"
#include "Framework/Gui/ProgramIcon.h"
#include "Framework/System/Desktop.h"
#include "Preferences/BrowseForFile.h"

namespace {

constexpr DWORD DialogStyle = 0x80C80000;  // WS_POPUPWINDOW | WS_DLGFRAME
constexpr DWORD ButtonStyle = 0x50000001;  // WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON
constexpr DWORD GroupStyle = 0x50020007;   // WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX
constexpr DWORD EditStyle = 0x50800080;    // WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL
constexpr int DialogClientWidth = 600;
constexpr int DialogClientHeight = 300;
constexpr int RowStep = 50;

// Receives edit texts and the chosen file name; one for the whole program.
constexpr size_t SharedTextLength = 66560;
wchar_t SharedText[SharedTextLength];

}  // namespace

PreferencesDialogBoxWindow::PreferencesDialogBoxWindow(const std::wstring& templatePath,
                                                       const std::wstring& settingsPath)
    : templatePath_(templatePath), settingsPath_(settingsPath) {
    LoadTemplate(templatePath_);
    LoadSettings(settingsPath_);
    CreateOwnerWindow();
    if (!CreateDialogWindow(owner_.Handle())) return;
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Marl::Gui::LoadProgramIcon(256)));
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Marl::Gui::LoadProgramIcon(16)));
    SetClientSize(DialogClientWidth, DialogClientHeight);
}

PreferencesDialogBoxWindow::~PreferencesDialogBoxWindow() {
    // The owner takes the owned dialog and its controls with it.
    if (owner_.Handle() != nullptr) DestroyWindow(owner_.Handle());
    if (handle_ != nullptr) DestroyWindow(handle_);
    if (font_ != nullptr) DeleteObject(font_);
}

// A plain window that is never shown, so that the dialog has no taskbar button.
void PreferencesDialogBoxWindow::CreateOwnerWindow() {
    if (!owner_.RegisterWindowClass(LoadCursorW(nullptr, IDC_ARROW))) return;
    HWND owner = CreateWindowExW(0, owner_.ClassName().c_str(), ClassName().c_str(), DialogStyle, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), &owner_);
    if (owner == nullptr) return;
    SetWindowLongW(owner, GWL_EXSTYLE, GetWindowLongW(owner, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    SetWindowPos(owner, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

bool PreferencesDialogBoxWindow::CreateDialogWindow(HWND owner) {
    if (!RegisterWindowClass(LoadCursorW(nullptr, IDC_ARROW))) return false;
    Marl::Gui::WindowsWindow* self = this;
    HWND h = CreateWindowExW(0, ClassName().c_str(), ClassName().c_str(), DialogStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                             DialogClientWidth, DialogClientHeight, owner, nullptr, GetModuleHandleW(nullptr), self);
    return h != nullptr;
}

bool PreferencesDialogBoxWindow::Create(void* owner, void*) { return CreateDialogWindow(static_cast<HWND>(owner)); }

void PreferencesDialogBoxWindow::Show() {
    ShowWindow(handle_, SW_SHOW);
    Marl::Graphics::Rect desktop = Marl::System::DesktopRect();
    Marl::Graphics::Rect window = WindowRect();
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    int x = desktop.left + (desktop.right - desktop.left - width) / 2;
    int y = desktop.top + (desktop.bottom - desktop.top - height) / 2;
    MoveWindow(handle_, x, y, width, height, FALSE);
    Marl::Gui::BringWindowToForeground(handle_);
}

LRESULT PreferencesDialogBoxWindow::OnCreate() {
    MakeFont();
    CreateControls();
    return 0;
}

void PreferencesDialogBoxWindow::MakeFont() {
    HDC screen = GetDC(nullptr);
    LOGFONTW description{};
    description.lfHeight = -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = ANTIALIASED_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH;
    font_ = CreateFontIndirectW(&description);
}

HWND PreferencesDialogBoxWindow::CreateControl(const wchar_t* className, const wchar_t* text, DWORD style, int x,
                                               int y, int width, int height, int id) {
    HWND control = CreateWindowExW(0, className, text, style, x, y, width, height, handle_,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr),
                                   nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
}

void PreferencesDialogBoxWindow::CreateControls() {
    int groupRight = groupRect_.right;
    okButton_ = CreateControl(L"button", L"OK", ButtonStyle, groupRight + 10, groupRect_.top + 10, 90, 22, OkId);
    cancelButton_ = CreateControl(L"button", L"キャンセル", ButtonStyle, groupRight + 10, groupRect_.top + 40, 90, 22,
                                  CancelId);
    groupBox_ = CreateControl(L"button", L"実行ファイルパス", GroupStyle, groupRect_.left, groupRect_.top,
                              groupRect_.right - groupRect_.left, groupRect_.bottom - groupRect_.top, GroupBoxId);
    for (size_t i = 0; i < entries_.size(); ++i) {
        int row = static_cast<int>(i) * RowStep;
        int id = static_cast<int>(i);
        int editX = editRect_.left + 20;
        int editY = editRect_.top + 50 + row;
        int editWidth = editRect_.right;
        HWND edit = CreateControl(L"EDIT", L"", EditStyle, editX, editY, editWidth, editRect_.bottom, FirstEditId + id);
        CreateControl(L"button", L"参照", ButtonStyle, editX + editWidth + 10, editY - 2, 50, 22, FirstBrowseId + id);
        editBoxes_.push_back(edit);
        SetEntryValue(i, entries_[i].value);
    }
    InvalidateRect(handle_, nullptr, TRUE);
}

void PreferencesDialogBoxWindow::SetEntryValue(size_t index, const std::wstring& text) {
    std::wstring shown = entries_.SetEntryValue(index, text);
    if (index < editBoxes_.size()) SetWindowTextW(editBoxes_[index], shown.c_str());
}

LRESULT PreferencesDialogBoxWindow::OnPaint() {
    SetTitle(L"環境設定");
    PaintLabels();
    return 0;
}

void PreferencesDialogBoxWindow::PaintLabels() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(handle_, &paint);
    SelectObject(dc, font_);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::wstring& label = entries_[i].label;
        int top = 35 + RowStep * static_cast<int>(i);
        RECT measured{};
        DrawTextW(dc, label.c_str(), -1, &measured, DT_CALCRECT);
        RECT cell{20, top, measured.right - measured.left + 20, measured.bottom - measured.top + top};
        DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &cell, 0);
    }
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    EndPaint(handle_, &paint);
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
    SharedText[0] = L'\0';
    GetWindowTextW(editBoxes_[index], SharedText, static_cast<int>(SharedTextLength));
    SetEntryValue(index, SharedText);
}

LRESULT PreferencesDialogBoxWindow::OnCommand() {
    int id = LOWORD(wParam_);
    int code = HIWORD(wParam_);
    int count = static_cast<int>(editBoxes_.size());
    if (id == OkId) {
        for (size_t i = 0; i < editBoxes_.size(); ++i) StoreEditText(i);
        SaveSettings(settingsPath_);
        Finish();
    } else if (id == CancelId) {
        Finish();
    } else if (id >= FirstEditId && id < FirstEditId + count) {
        if (code == EN_KILLFOCUS) StoreEditText(static_cast<size_t>(id - FirstEditId));
    } else if (id >= FirstBrowseId && id < FirstBrowseId + count) {
        if (BrowseForFile(handle_, SharedText, SharedTextLength))
            SetEntryValue(static_cast<size_t>(id - FirstBrowseId), SharedText);
    }
    return 0;
}
