#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Graphics/GdiFont.h"
#include "Framework/Graphics/Geometry.h"
#include "Framework/Gui/WindowsWindow.h"
#include "Preferences/SettingEntryList.h"

// The settings dialog: one row per template entry (label, edit box, browse
// button), OK and Cancel. It has no dialog-box keyboard handling.
class PreferencesDialogBoxWindow : public Marl::Gui::WindowsWindow {
public:
    static constexpr int OkId = 0;
    static constexpr int CancelId = 1;
    static constexpr int GroupBoxId = 2;
    static constexpr int FirstEditId = 300;
    static constexpr int FirstBrowseId = 500;
    // The room for an edit box's text or a chosen path, terminator included.
    static constexpr std::size_t TextCapacity = 66560;
    // The program's exit code after OK when the settings file could not be
    // written; 0 otherwise.
    static constexpr int SaveFailedExitCode = 1;

    // Reads both files and makes the (hidden) dialog with its controls. A
    // relative settings path is taken from the working folder of this moment,
    // whatever folder a file choice moves to later.
    PreferencesDialogBoxWindow(const std::wstring& templatePath, const std::wstring& settingsPath);
    std::wstring ClassName() const override { return L"PreferencesDialogBoxWindow"; }
    ~PreferencesDialogBoxWindow() override;
    // Makes the dialog window owned by the given window; the program itself does
    // not call it.
    bool Create(void* owner, void* unused) override;
    // Shows the dialog centred on the desktop and brings it to the foreground.
    void Show() override;
    LRESULT OnCreate() override;
    LRESULT OnPaint() override;
    LRESULT OnClose() override;
    LRESULT OnNotify() override { return 0; }
    LRESULT OnKeyDown() override { return 0; }
    LRESULT OnCommand() override;
    LRESULT OnLButtonDown() override { return 0; }

    bool LoadTemplate(const std::wstring& path) { return entries_.LoadTemplate(path); }
    bool LoadSettings(const std::wstring& path) { return entries_.LoadSettings(path); }
    // Stores the text into the entry and shows it in the entry's edit box.
    void SetEntryValue(size_t index, const std::wstring& text);
    bool SaveSettings(const std::wstring& path) const { return entries_.SaveSettings(path); }
    int ExitCode() const { return exitCode_; }

    const SettingEntryList& Entries() const { return entries_; }
    const std::vector<HWND>& EditBoxes() const { return editBoxes_; }
    HWND OwnerWindow() const { return owner_ ? owner_->Handle() : nullptr; }

private:
    void CreateControls();
    void PaintLabels();
    void StoreEditText(size_t index);
    void Finish();

    std::unique_ptr<Marl::Graphics::GdiFont> font_;
    HWND okButton_ = nullptr;
    HWND cancelButton_ = nullptr;
    HWND groupBox_ = nullptr;
    Marl::Graphics::Rect groupRect_{10, 10, 490, 290};
    // Given as x, y, width, height.
    Marl::Graphics::Rect editRect_{0, 0, 400, 18};
    std::wstring templatePath_;
    std::wstring settingsPath_;
    std::vector<HWND> editBoxes_;
    SettingEntryList entries_;
    int exitCode_ = 0;
    // A plain window that is never shown, so that the dialog has no task-bar button.
    std::unique_ptr<Marl::Gui::WindowsWindow> owner_ = std::make_unique<Marl::Gui::WindowsWindow>();
};
