"""The settings tool as a user meets it: started with a template and a settings
file, edited by typing and clicking, ended with OK, Cancel or closing."""
import os
import shutil
import subprocess
import time
import unittest

import harness
from harness import windows_path, xdotool

CLASS = "PreferencesDialogBoxWindow"
TITLE = "環境設定"
BOM = b"\xef\xbb\xbf"
TEMPLATE = (b"$EDITOR = \"D:\\\\tools\\\\ed.exe\" ## \xe3\x82\xa8\xe3\x83\x87\xe3\x82\xa3\xe3\x82\xbf\r\n"
            b"# a comment line\r\n"
            b"$VIEWER=\"C:\\\\view.exe\" ## Viewer\r\n"
            b"$MAILER=\"\" ## Mailer\r\n")
BROWSE_TITLE = "テキストファイルを指定"
OLD_SETTINGS = b"$VIEWER=\"C:\\\\other.exe\"\r\n$GONE=\"x\"\r\n"


def dialogs():
    return [w for w in harness.windows() if w.cls == CLASS]


class Child:
    def __init__(self, line):
        f = line.split("\t")
        self.id, self.visible, self.style = int(f[1]), f[2] == "1", int(f[3], 16)
        self.rect = tuple(int(v) for v in f[4].split(","))
        self.screen = tuple(int(v) for v in f[5].split(","))
        self.cls, self.text = f[6], f[7] if len(f) > 7 else ""

    def centre(self):
        return (self.screen[0] + self.screen[2]) // 2, (self.screen[1] + self.screen[3]) // 2


def children():
    _, lines = harness.wintool("children", TITLE)
    return {c.id: c for c in (Child(line) for line in lines if line.count("\t") >= 7)}


def brightness(png, x, y, width, height):
    """Darkest and brightest channel value (0 to 1) of a region of a screenshot."""
    done = subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
                           "-format", "%[fx:minima] %[fx:maxima]", "info:"],
                          check=True, stdout=subprocess.PIPE)
    return tuple(float(v) for v in done.stdout.split())


def focus(title):
    """Class and text of the focused control of the window titled TITLE while
    that window is in front, else None."""
    _, lines = harness.wintool("focus", title)
    for line in lines:
        f = line.split("\t")
        if len(f) >= 4 and f[0] == "1":
            return f[3].lower(), f[4] if len(f) > 4 else ""
    return None


def click(child):
    x, y = child.centre()
    xdotool("mousemove", x, y, "click", "1")
    time.sleep(0.3)


class PreferencesTest(harness.WholeProgramTest):
    """The tool in a folder of its own and the settings file it writes; a
    window left open is closed, whatever happened."""

    def tool_folder(self, name):
        path = os.path.join(harness.BUILD, "whole-tests", name)
        shutil.rmtree(path, ignore_errors=True)
        os.makedirs(path)
        shutil.copy(harness.PREFERENCES, path)
        return path

    def settings_bytes(self):
        with open(self.settings, "rb") as f:
            return f.read()

    def tearDown(self):
        for p in self.processes:
            if p.poll() is None:
                harness.wintool("close", TITLE)
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


class PreferencesTests(PreferencesTest):
    def run_preferences(self, folder, *args):
        p = subprocess.Popen(["wine", os.path.join(folder, "Preferences.exe"), *args],
                             env=harness.wine_env(), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        self.processes.append(p)
        return p

    def open_dialog(self, name, settings=OLD_SETTINGS, settings_name="settings.txt"):
        folder = self.tool_folder(name)
        template = os.path.join(folder, "template.txt")
        with open(template, "wb") as f:
            f.write(TEMPLATE)
        self.settings = os.path.join(folder, settings_name)
        if settings is not None:
            with open(self.settings, "wb") as f:
                f.write(settings)
        p = self.run_preferences(folder, windows_path(template), windows_path(self.settings))
        shown = harness.wait_until(lambda: [w for w in dialogs() if w.title == TITLE and w.visible])
        self.assertEqual(len(shown), 1, "the dialog did not show")
        return p

    def test_without_both_paths_it_ends_at_once_and_shows_nothing(self):
        folder = self.tool_folder("prefs-arguments")
        template = windows_path(os.path.join(folder, "template.txt"))
        with open(os.path.join(folder, "template.txt"), "wb") as f:
            f.write(TEMPLATE)
        settings = windows_path(os.path.join(folder, "settings.txt"))
        for args in ([], [template], [template, ""], ["", settings]):
            p = self.run_preferences(folder, *args)
            self.assertEqual(p.wait(30), 0, args)
            self.assertEqual(dialogs(), [], args)

    def test_three_settings_show_three_rows_at_their_ids(self):
        self.open_dialog("prefs-rows")
        rows = children()
        expected = {
            0: ("Button", "OK", (500, 20, 590, 42)),
            1: ("Button", "キャンセル", (500, 50, 590, 72)),
            2: ("Button", "実行ファイルパス", (10, 10, 490, 290)),
            300: ("Edit", "D:\\tools\\ed.exe", (20, 50, 420, 68)),
            301: ("Edit", "C:\\other.exe", (20, 100, 420, 118)),
            302: ("Edit", "", (20, 150, 420, 168)),
            500: ("Button", "参照", (430, 48, 480, 70)),
            501: ("Button", "参照", (430, 98, 480, 120)),
            502: ("Button", "参照", (430, 148, 480, 170)),
        }
        self.assertEqual(sorted(rows), sorted(expected))
        for id, (cls, text, rect) in expected.items():
            self.assertEqual(rows[id].cls.lower(), cls.lower(), id)
            self.assertEqual(rows[id].text, text, id)
            self.assertEqual(rows[id].rect, rect, id)
            self.assertTrue(rows[id].visible, id)
        _, lines = harness.wintool("client", TITLE)
        l, t, r, b = (int(v) for v in lines[0].split(","))
        self.assertEqual((r - l, b - t), (600, 300))
        # Centred on the desktop.
        width, height = (int(v) for v in subprocess.run(["xdotool", "getdisplaygeometry"], check=True,
                                                          stdout=subprocess.PIPE).stdout.split())
        wl, wt, wr, wb = dialogs()[0].rect
        self.assertLessEqual(abs((wl + wr) - width), 1)
        self.assertLessEqual(abs((wt + wb) - height), 1)
        shot = harness.screenshot(os.path.join(harness.BUILD, "whole-tests", "preferences-dialog.png"))
        # The client area is painted in the button face; the first label is drawn in dark text.
        blank = brightness(shot, l + 300, t + 220, 100, 40)
        self.assertGreater(blank[0], 0.5)
        label = brightness(shot, l + 20, t + 35, 50, 15)
        self.assertLess(label[0], 0.4)
        self.assertGreater(label[1], 0.7)

    def test_typing_and_ok_write_the_new_values(self):
        p = self.open_dialog("prefs-ok")
        rows = children()
        click(rows[302])
        xdotool("type", "--delay", "30", "E:\\\\mail\\m.exe")
        click(rows[300])
        # Leaving the box stored its text: the doubled backslash shows as one.
        self.assertEqual(children()[302].text, "E:\\mail\\m.exe")
        xdotool("key", "End")
        xdotool("type", "--delay", "30", "x")
        time.sleep(0.5)
        click(rows[0])
        self.assertEqual(p.wait(20), 0)
        self.assertEqual(self.settings_bytes(), BOM +
                         b"$EDITOR=\"D:\\\\tools\\\\ed.exex\"\r\n"
                         b"$VIEWER=\"C:\\\\other.exe\"\r\n"
                         b"$MAILER=\"E:\\\\mail\\\\m.exe\"\r\n")

    def test_ok_creates_a_missing_settings_folder(self):
        p = self.open_dialog("prefs-new-folder", settings=None, settings_name=os.path.join("new", "deeper", "s.txt"))
        click(children()[0])
        self.assertEqual(p.wait(20), 0)
        self.assertEqual(self.settings_bytes(), BOM +
                         b"$EDITOR=\"D:\\\\tools\\\\ed.exe\"\r\n"
                         b"$VIEWER=\"C:\\\\view.exe\"\r\n"
                         b"$MAILER=\"\"\r\n")

    def test_ok_on_a_read_only_settings_file_leaves_it_whole_and_ends_with_exit_code_1(self):
        p = self.open_dialog("prefs-read-only")
        os.chmod(self.settings, 0o444)
        try:
            rows = children()
            click(rows[302])
            xdotool("type", "--delay", "30", "new")
            click(rows[0])
            # The failed save is told by the exit code.
            self.assertEqual(p.wait(20), 1)
            self.assertEqual(self.settings_bytes(), OLD_SETTINGS)
            folder = os.path.dirname(self.settings)
            self.assertEqual(sorted(os.listdir(folder)), ["Preferences.exe", "settings.txt", "template.txt"])
        finally:
            os.chmod(self.settings, 0o644)

    def test_cancel_and_closing_leave_the_file_as_it_was(self):
        for way in ("cancel", "close"):
            p = self.open_dialog("prefs-" + way)
            rows = children()
            click(rows[301])
            xdotool("type", "--delay", "30", "changed")
            # Leaving the box stores the text in memory only.
            click(rows[302])
            if way == "cancel":
                click(rows[1])
            else:
                harness.wintool("close", TITLE)
            self.assertEqual(p.wait(20), 0, way)
            self.assertEqual(self.settings_bytes(), OLD_SETTINGS, way)

    def test_browse_puts_the_chosen_file_into_its_row(self):
        p = self.open_dialog("prefs-browse")
        chosen = os.path.join(os.path.dirname(self.settings), "tool.exe")
        open(chosen, "wb").close()
        click(children()[501])
        box = harness.wait_until(lambda: [w for w in harness.windows() if w.title == BROWSE_TITLE and w.visible])
        self.assertEqual(len(box), 1, "the open-file dialog did not show")
        # Type only once the file-name box has the focus, and press Return only
        # once it holds the whole path.
        ready = harness.wait_until(lambda: (focus(BROWSE_TITLE) or ("",))[0] == "edit")
        self.assertTrue(ready, focus(BROWSE_TITLE))
        harness.screenshot(os.path.join(harness.BUILD, "whole-tests", "preferences-browse.png"))
        xdotool("type", "--delay", "30", windows_path(chosen))
        typed = harness.wait_until(lambda: focus(BROWSE_TITLE) == ("edit", windows_path(chosen)), timeout=10)
        self.assertTrue(typed, focus(BROWSE_TITLE))
        xdotool("key", "Return")
        shown = harness.wait_until(lambda: children()[301].text == windows_path(chosen), timeout=10)
        self.assertTrue(shown, children()[301].text)
        click(children()[0])
        self.assertEqual(p.wait(20), 0)
        stored = windows_path(chosen).replace("\\", "\\\\").encode()
        self.assertEqual(self.settings_bytes(), BOM +
                         b"$EDITOR=\"D:\\\\tools\\\\ed.exe\"\r\n"
                         b"$VIEWER=\"" + stored + b"\"\r\n"
                         b"$MAILER=\"\"\r\n")

    def test_enter_escape_and_tab_do_nothing_to_the_dialog(self):
        p = self.open_dialog("prefs-keys")
        rows = children()
        click(rows[302])
        xdotool("type", "--delay", "30", "k")
        for key in ("Return", "Escape", "Tab"):
            xdotool("key", key)
            time.sleep(0.5)
            self.assertIsNone(p.poll(), key)
        self.assertEqual(self.settings_bytes(), OLD_SETTINGS)
        self.assertEqual(children()[302].text, "k")
        click(rows[1])
        self.assertEqual(p.wait(20), 0)


if __name__ == "__main__":
    unittest.main()
