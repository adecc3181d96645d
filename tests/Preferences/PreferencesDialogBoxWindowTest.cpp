/*
 * Drives the preferences dialog through window messages and reads back its controls, its entries
 * and the settings file on disk. The fixture builds a dialog over a template of three rows and a
 * settings file that overrides one of them; the tests then set texts and send the commands a click
 * or a focus change would cause. OK stores the edit boxes, writes the file and ends the message
 * loop, while cancelling and closing end the loop without writing. Ending the loop clears a global
 * flag and posts WM_QUIT to the thread, so both must be undone before another dialog is tested.
 */
#include "Preferences/PreferencesDialogBoxWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "Framework/Gui/MessageLoop.h"
#include "Framework/Gui/WindowsWindow.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/WorkingFolder.h"

namespace {

// Gives an empty name when the call fails, since the buffer starts zeroed, and cuts a name after
// 63 characters.
std::wstring ClassOf(HWND w) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
}

// GetWindowRect answers in screen coordinates. Mapping the rectangle as two points, its corners,
// turns them into client coordinates of the parent, which the expected places are given in.
RECT ClientRectOf(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The UTF-8 byte order mark that a saved file starts with. OldSettings has none, so an untouched
// file and a rewritten one differ from the first byte.
const std::string Bom = "\xEF\xBB\xBF";
// Backslashes are doubled in the file itself, so four in this literal are two on disk. The comment
// line gives no entry, and $X has neither value nor label, which leaves three entries.
const char* const ThreeSettings =
    "$EDITOR = \"D:\\\\tools\\\\ed.exe\" ## Editor\r\n"
    "# a comment\r\n"
    "$VIEWER=\"C:\\\\view.exe\" ## Viewer\r\n"
    "$X\r\n";
const char* const OldSettings = "$VIEWER=\"C:\\\\other.exe\"\r\n";

// A dialog over a template of three settings and an existing settings file.
class Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        folder.WriteFile(L"template.txt", ThreeSettings);
        folder.WriteFile(L"settings.txt", OldSettings);
        dialog = std::make_unique<PreferencesDialogBoxWindow>(folder / L"template.txt", folder / L"settings.txt");
        ASSERT_NE(dialog->Handle(), nullptr);
    }
    void TearDown() override {
        // The dialog goes first, so that messages left over from its destruction are drained below
        // together with a posted WM_QUIT.
        dialog.reset();
        // What the handlers did to the loop must not leak into the next test.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        Marl::Gui::MessageLoopActive = true;
    }
    HWND Control(int id) const { return GetDlgItem(dialog->Handle(), id); }
    // Builds the message a control sends to its parent: the id in the low word, the notification
    // code in the high word, the control's handle in lParam. SendMessageW returns after the dialog
    // has handled it, so the result can be checked at once. For an id without a control the handle
    // is null.
    void Command(int id, int code) const {
        SendMessageW(dialog->Handle(), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Control(id)));
    }
    // Sets the text without moving the focus, so no EN_KILLFOCUS follows and the entry keeps its
    // old value until a test sends one or clicks OK.
    void Type(int editId, const wchar_t* text) const { SetWindowTextW(Control(editId), text); }
    // Leaves the message in the queue, so asking does not change the state; TearDown takes it out.
    bool QuitPosted() const {
        MSG msg;
        return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
    }

    TestSupport::TempFolder folder;
    std::unique_ptr<PreferencesDialogBoxWindow> dialog;
};

}  // namespace

TEST_F(Dialog, ReadsTheTemplateThenTheSettings) {
    const SettingEntryList& entries = dialog->Entries();
    ASSERT_EQ(entries.size(), 3u);
    // The label is the text after ## with a fullwidth colon added.
    EXPECT_EQ(entries[0].label, L"Editor\uFF1A");
    // The value from the settings file has replaced the template's view.exe; its backslashes are
    // still doubled as in the file.
    EXPECT_EQ(entries[1].value, L"C:\\\\other.exe");
    EXPECT_EQ(entries[2].key, L"$X");
    EXPECT_EQ(dialog->ClassName(), L"PreferencesDialogBoxWindow");
    EXPECT_EQ(ClassOf(dialog->Handle()), L"PreferencesDialogBoxWindow");
}

TEST_F(Dialog, MakesTheControlsAtTheirIdsPlacesAndStyles) {
    // The row counted n from 0 has its edit box at id 300 + n and its browse button at 500 + n, 50
    // pixels below the row before: the edit box of row 2 starts at 50 + 2 * 50 = 150, its button
    // at 148. rect holds left, top, right and bottom in client coordinates, not a width and
    // height.
    struct Case {
        int id;
        const wchar_t* cls;
        const wchar_t* text;
        DWORD style;
        RECT rect;
    } cases[] = {
        {0, L"Button", L"OK", 0x50000001, {500, 20, 590, 42}},
        {1, L"Button", L"キャンセル", 0x50000001, {500, 50, 590, 72}},
        {2, L"Button", L"実行ファイルパス", 0x50020007, {10, 10, 490, 290}},
        {300, L"Edit", L"D:\\tools\\ed.exe", 0x50800080, {20, 50, 420, 68}},
        {301, L"Edit", L"C:\\other.exe", 0x50800080, {20, 100, 420, 118}},
        {302, L"Edit", L"", 0x50800080, {20, 150, 420, 168}},
        {500, L"Button", L"参照", 0x50000001, {430, 48, 480, 70}},
        {501, L"Button", L"参照", 0x50000001, {430, 98, 480, 120}},
        {502, L"Button", L"参照", 0x50000001, {430, 148, 480, 170}},
    };
    for (const Case& c : cases) {
        HWND control = Control(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        // Windows matches class names without regard to case, so the case of the reported name
        // does not count.
        EXPECT_EQ(_wcsicmp(ClassOf(control).c_str(), c.cls), 0) << c.id;
        EXPECT_EQ(Marl::Gui::WindowText(control), c.text) << c.id;
        // An edit control may take its border bit off and draw the border itself.
        DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
        if (c.id >= 300 && c.id < 500) style |= WS_BORDER;
        EXPECT_EQ(style, c.style) << c.id;
        RECT r = ClientRectOf(control);
        EXPECT_EQ(r.left, c.rect.left) << c.id;
        EXPECT_EQ(r.top, c.rect.top) << c.id;
        EXPECT_EQ(r.right, c.rect.right) << c.id;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.id;
        EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), SendMessageW(Control(0), WM_GETFONT, 0, 0)) << c.id;
    }
    // Three rows end at 302 and 502; the next ids must be free.
    EXPECT_EQ(Control(303), nullptr);
    EXPECT_EQ(Control(503), nullptr);
    EXPECT_EQ(dialog->EditBoxes(), (std::vector<HWND>{Control(300), Control(301), Control(302)}));
    // The loop only compares the fonts with each other, which would also hold if none had been set
    // and all answered 0. This rules that out.
    EXPECT_NE(SendMessageW(Control(0), WM_GETFONT, 0, 0), 0);
}

TEST_F(Dialog, TheValuesAreNormalisedWhenTheControlsAreMade) {
    // The edit box shows this path with single backslashes, while the entry keeps them doubled for
    // the file.
    EXPECT_EQ(dialog->Entries()[0].value, L"D:\\\\tools\\\\ed.exe");
    EXPECT_EQ(dialog->Entries()[1].value, L"C:\\\\other.exe");
}

TEST_F(Dialog, TheClientAreaIs600By300AndTheOwnerIsAHiddenToolWindow) {
    EXPECT_EQ(dialog->ClientWidth(), 600);
    EXPECT_EQ(dialog->ClientHeight(), 300);
    // Only the bits in the mask are compared; the window may have other styles as well.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(dialog->Handle(), GWL_STYLE)) & 0x80C80000, 0x80C80000u);
    HWND owner = dialog->OwnerWindow();
    ASSERT_NE(owner, nullptr);
    // An owned window gets no taskbar button by default, and its hidden tool-window owner shows
    // none either.
    EXPECT_EQ(GetWindow(dialog->Handle(), GW_OWNER), owner);
    EXPECT_EQ(ClassOf(owner), L"WindowsWindow");
    EXPECT_NE(GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
}

// Shown without activation: other tests of this run may need the keyboard focus.
// Show itself, which takes the foreground, is checked by the whole-program tests.
TEST_F(Dialog, PaintingSetsTheTitle) {
    EXPECT_EQ(Marl::Gui::WindowText(dialog->Handle()), L"PreferencesDialogBoxWindow");
    ShowWindow(dialog->Handle(), SW_SHOWNOACTIVATE);
    // Sends WM_PAINT straight to the window procedure, so the title has changed by the next line
    // although no message loop runs here.
    UpdateWindow(dialog->Handle());
    EXPECT_EQ(Marl::Gui::WindowText(dialog->Handle()), L"環境設定");
}

TEST_F(Dialog, OkStoresEveryEditBoxAndWritesTheSettingsFile) {
    // Box 301 is left alone and must still reach the file with its old value. The single
    // backslashes typed here are doubled on disk, while the pair typed into 302 stays a pair.
    Type(300, L"D:\\a\\b");
    Type(302, L"E:\\\\x.exe");
    Command(PreferencesDialogBoxWindow::OkId, BN_CLICKED);
    EXPECT_EQ(TestSupport::FileBytes(folder / L"settings.txt"),
              Bom + "$EDITOR=\"D:\\\\a\\\\b\"\r\n$VIEWER=\"C:\\\\other.exe\"\r\n$X=\"E:\\\\x.exe\"\r\n");
    // The doubled backslash is shown collapsed once stored.
    EXPECT_EQ(Marl::Gui::WindowText(Control(302)), L"E:\\x.exe");
    EXPECT_FALSE(Marl::Gui::MessageLoopActive);
    EXPECT_TRUE(QuitPosted());
    EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
}

TEST_F(Dialog, OkWritesTheFileEvenWhenNothingChanged) {
    Command(PreferencesDialogBoxWindow::OkId, BN_CLICKED);
    // The old file held only $VIEWER; the new one has a line for each template key, $X with an
    // empty value.
    EXPECT_EQ(TestSupport::FileBytes(folder / L"settings.txt"),
              Bom + "$EDITOR=\"D:\\\\tools\\\\ed.exe\"\r\n$VIEWER=\"C:\\\\other.exe\"\r\n$X=\"\"\r\n");
}

TEST_F(Dialog, TheExitCodeTellsWhetherOkWroteTheFile) {
    Command(PreferencesDialogBoxWindow::OkId, BN_CLICKED);
    EXPECT_EQ(dialog->ExitCode(), 0);
    // The second half needs fresh files and a new dialog. The WM_QUIT and the cleared flag of the
    // first click go too, so the checks at the end see only what the failed save did.
    TearDown();
    SetUp();
    std::wstring path = folder / L"settings.txt";
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    Command(PreferencesDialogBoxWindow::OkId, BN_CLICKED);
    // Windows refuses to delete a read-only file, so the attribute must not outlive the test.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(TestSupport::FileBytes(path), OldSettings);
    EXPECT_EQ(dialog->ExitCode(), PreferencesDialogBoxWindow::SaveFailedExitCode);
    // A failed save ends the loop as well; the exit code is what tells the two outcomes apart.
    EXPECT_FALSE(Marl::Gui::MessageLoopActive);
    EXPECT_TRUE(QuitPosted());
}

// The file dialog may move the working folder; the relative settings path
// the program was started with still names the file of its start.
TEST(DialogWithRelativePaths, OkWritesTheSettingsFileOfTheStartingFolder) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"template.txt", ThreeSettings);
    folder.WriteFile(L"settings.txt", OldSettings);
    folder.MakeFolder(L"elsewhere");
    std::unique_ptr<PreferencesDialogBoxWindow> dialog;
    {
        TestSupport::WorkingFolder start(folder.Path());
        ASSERT_TRUE(start.Changed());
        // The relative paths must be tied to their folder here, while the working folder is the
        // one with the files. If the settings path were resolved only on saving, the click below
        // would write into elsewhere.
        dialog = std::make_unique<PreferencesDialogBoxWindow>(L"template.txt", L"settings.txt");
    }
    ASSERT_EQ(dialog->Entries().size(), 3u);
    TestSupport::WorkingFolder moved(folder / L"elsewhere");
    ASSERT_TRUE(moved.Changed());
    SendMessageW(dialog->Handle(), WM_COMMAND, MAKEWPARAM(PreferencesDialogBoxWindow::OkId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog->Handle(), PreferencesDialogBoxWindow::OkId)));
    EXPECT_EQ(TestSupport::FileBytes(folder / L"settings.txt"),
              Bom + "$EDITOR=\"D:\\\\tools\\\\ed.exe\"\r\n$VIEWER=\"C:\\\\other.exe\"\r\n$X=\"\"\r\n");
    // This text is the helper's answer for a file it cannot read, here one that was never made.
    EXPECT_EQ(TestSupport::FileBytes(folder / L"elsewhere\\settings.txt"), "<unreadable>");
    EXPECT_EQ(dialog->ExitCode(), 0);
    // Without the fixture the test has to empty the queue, WM_QUIT included, and set the flag
    // again itself.
    dialog.reset();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    Marl::Gui::MessageLoopActive = true;
}

TEST_F(Dialog, CancelAndClosingWriteNothingAndEndTheLoop) {
    // Both ways hide the window and post WM_QUIT, so each needs a dialog of its own. The last
    // SetUp leaves one more, which the fixture's TearDown removes.
    for (int way = 0; way < 2; ++way) {
        Type(300, L"changed");
        if (way == 0)
            Command(PreferencesDialogBoxWindow::CancelId, BN_CLICKED);
        else
            SendMessageW(dialog->Handle(), WM_CLOSE, 0, 0);
        EXPECT_EQ(TestSupport::FileBytes(folder / L"settings.txt"), OldSettings) << way;
        EXPECT_FALSE(Marl::Gui::MessageLoopActive) << way;
        EXPECT_TRUE(QuitPosted()) << way;
        EXPECT_FALSE(IsWindowVisible(dialog->Handle())) << way;
        TearDown();
        SetUp();
    }
}

TEST_F(Dialog, LeavingAnEditBoxStoresItsText) {
    Type(301, L"F:\\\\y\\z.exe");
    // A change alone stores nothing; the text moves into the entry when the box loses the focus.
    Command(301, EN_CHANGE);
    EXPECT_EQ(dialog->Entries()[1].value, L"C:\\\\other.exe");
    Command(301, EN_KILLFOCUS);
    // The typed text has a pair of backslashes and a single one. The pair collapses for showing,
    // then both are doubled for storing.
    EXPECT_EQ(dialog->Entries()[1].value, L"F:\\\\y\\\\z.exe");
    EXPECT_EQ(Marl::Gui::WindowText(Control(301)), L"F:\\y\\z.exe");
    EXPECT_EQ(TestSupport::FileBytes(folder / L"settings.txt"), OldSettings);
    EXPECT_TRUE(Marl::Gui::MessageLoopActive);
}

TEST_F(Dialog, KeysAndClicksOnTheDialogItselfDoNothing) {
    struct Case {
        UINT message;
        WPARAM wParam;
    } cases[] = {{WM_KEYDOWN, VK_RETURN}, {WM_KEYDOWN, VK_ESCAPE}, {WM_KEYDOWN, VK_TAB}, {WM_LBUTTONDOWN, MK_LBUTTON},
                 {WM_NOTIFY, 0}};
    for (const Case& c : cases) {
        NMHDR header{};
        // WM_NOTIFY carries a pointer to an NMHDR in lParam, so it gets a real one; the other
        // messages do with 0.
        LPARAM lParam = c.message == WM_NOTIFY ? reinterpret_cast<LPARAM>(&header) : 0;
        EXPECT_EQ(SendMessageW(dialog->Handle(), c.message, c.wParam, lParam), 0) << c.message;
    }
    // No control has id 7, and 303 would be the edit box of a fourth row, so both commands come
    // with a null handle and must be ignored.
    Command(7, BN_CLICKED);
    Command(303, EN_KILLFOCUS);
    EXPECT_EQ(TestSupport::FileBytes(folder / L"settings.txt"), OldSettings);
    EXPECT_TRUE(Marl::Gui::MessageLoopActive);
    EXPECT_FALSE(QuitPosted());
}

TEST(DialogWithoutFiles, AMissingTemplateGivesOnlyTheGroupBoxAndTheButtons) {
    TestSupport::TempFolder folder;
    PreferencesDialogBoxWindow dialog(folder / L"missing.txt", folder / L"settings.txt");
    // A missing template counts as an empty one, so the window is still made, only without rows.
    EXPECT_TRUE(dialog.Entries().empty());
    EXPECT_NE(GetDlgItem(dialog.Handle(), 0), nullptr);
    EXPECT_NE(GetDlgItem(dialog.Handle(), 1), nullptr);
    EXPECT_NE(GetDlgItem(dialog.Handle(), 2), nullptr);
    EXPECT_EQ(GetDlgItem(dialog.Handle(), 300), nullptr);
}

TEST(DialogWithoutFiles, DestroyingTheDialogTakesBothWindows) {
    TestSupport::TempFolder folder;
    // Copied out because the dialog is gone when they are checked. Windows destroys an owned
    // window along with its owner but not the other way round, so the owner does not vanish just
    // because the dialog window does.
    HWND window, owner;
    {
        PreferencesDialogBoxWindow dialog(folder / L"missing.txt", folder / L"settings.txt");
        window = dialog.Handle();
        owner = dialog.OwnerWindow();
        EXPECT_TRUE(IsWindow(window));
        EXPECT_TRUE(IsWindow(owner));
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(owner));
}

// With more than 200 rows the edit ids run into the browse ids; the edit box wins.
TEST(DialogWithManyRows, AnIdSharedByAnEditBoxAndABrowseButtonCountsAsTheEditBox) {
    TestSupport::TempFolder folder;
    std::string lines;
    // 201 rows are the fewest that collide: the last edit box gets id 300 + 200 = 500, which is
    // also the browse button of row 0.
    for (int i = 0; i < 201; ++i) lines += "$K" + std::to_string(i) + "=\"v\" ## row\r\n";
    folder.WriteFile(L"template.txt", lines);
    PreferencesDialogBoxWindow dialog(folder / L"template.txt", folder / L"settings.txt");
    ASSERT_EQ(dialog.EditBoxes().size(), 201u);
    // Taken from the list, since GetDlgItem cannot tell apart two controls with the same id.
    HWND lastEdit = dialog.EditBoxes()[200];
    EXPECT_EQ(GetDlgCtrlID(lastEdit), 500);
    SetWindowTextW(lastEdit, L"C:\\\\last.exe");
    // A click code on the shared id opens no file dialog: it is an edit notification and is ignored.
    SendMessageW(dialog.Handle(), WM_COMMAND, MAKEWPARAM(500, BN_CLICKED), reinterpret_cast<LPARAM>(lastEdit));
    EXPECT_EQ(dialog.Entries()[200].value, L"v");
    SendMessageW(dialog.Handle(), WM_COMMAND, MAKEWPARAM(500, EN_KILLFOCUS), reinterpret_cast<LPARAM>(lastEdit));
    EXPECT_EQ(dialog.Entries()[200].value, L"C:\\\\last.exe");
    // Row 0 owns the browse button with the shared id; its unchanged value shows that the command
    // went to row 200 instead.
    EXPECT_EQ(dialog.Entries()[0].value, L"v");
    EXPECT_EQ(Marl::Gui::WindowText(lastEdit), L"C:\\last.exe");
}
