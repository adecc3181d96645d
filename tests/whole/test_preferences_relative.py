"""The settings tool started as a script or a user at a console starts it:
with paths relative to the working folder."""
import os
import subprocess
import unittest

import harness
import test_preferences as prefs


class RelativePathTests(prefs.PreferencesTest):
    def start_in_folder(self, name, settings="settings.txt"):
        """The tool started in its own folder with "template.txt" and the
        settings file ("settings.txt") named relative to it."""
        self.folder = self.tool_folder(name)
        with open(os.path.join(self.folder, "template.txt"), "wb") as f:
            f.write(prefs.TEMPLATE)
        self.settings = os.path.join(self.folder, *settings.split("\\"))
        os.makedirs(os.path.dirname(self.settings), exist_ok=True)
        with open(self.settings, "wb") as f:
            f.write(prefs.OLD_SETTINGS)
        p = subprocess.Popen(["wine", "Preferences.exe", "template.txt", settings], cwd=self.folder,
                             env=harness.wine_env(), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        self.processes.append(p)
        shown = harness.wait_until(lambda: [w for w in prefs.dialogs() if w.title == prefs.TITLE and w.visible])
        self.assertEqual(len(shown), 1, "the dialog did not show")
        return p

    def test_ok_writes_the_edited_row_into_the_relative_settings_file(self):
        p = self.start_in_folder("prefs-relative")
        rows = prefs.children()
        self.assertEqual(rows[301].text, "C:\\other.exe")
        prefs.click(rows[302])
        harness.xdotool("type", "--delay", "30", "E:\\mail.exe")
        prefs.click(rows[0])
        self.assertEqual(p.wait(20), 0)
        self.assertEqual(self.settings_bytes(), prefs.BOM +
                         b"$EDITOR=\"D:\\\\tools\\\\ed.exe\"\r\n"
                         b"$VIEWER=\"C:\\\\other.exe\"\r\n"
                         b"$MAILER=\"E:\\\\mail.exe\"\r\n")
        self.assertEqual(sorted(os.listdir(self.folder)), ["Preferences.exe", "settings.txt", "template.txt"])

    def test_a_file_chosen_in_another_folder_leaves_the_settings_file_where_it_was(self):
        p = self.start_in_folder("prefs-relative-browse")
        tools = os.path.join(self.folder, "tools")
        os.makedirs(tools)
        chosen = os.path.join(tools, "tool.exe")
        open(chosen, "wb").close()
        prefs.click(prefs.children()[500])
        box = harness.wait_until(lambda: [w for w in harness.windows()
                                          if w.title == prefs.BROWSE_TITLE and w.visible])
        self.assertEqual(len(box), 1, "the open-file dialog did not show")
        ready = harness.wait_until(lambda: (prefs.focus(prefs.BROWSE_TITLE) or ("",))[0] == "edit")
        self.assertTrue(ready, prefs.focus(prefs.BROWSE_TITLE))
        harness.xdotool("type", "--delay", "30", harness.windows_path(chosen))
        typed = harness.wait_until(lambda: prefs.focus(prefs.BROWSE_TITLE) == ("edit", harness.windows_path(chosen)),
                                   timeout=10)
        self.assertTrue(typed, prefs.focus(prefs.BROWSE_TITLE))
        harness.xdotool("key", "Return")
        shown = harness.wait_until(lambda: prefs.children()[300].text == harness.windows_path(chosen), timeout=10)
        self.assertTrue(shown, prefs.children()[300].text)
        prefs.click(prefs.children()[0])
        self.assertEqual(p.wait(20), 0)
        stored = harness.windows_path(chosen).replace("\\", "\\\\").encode()
        self.assertEqual(self.settings_bytes(), prefs.BOM +
                         b"$EDITOR=\"" + stored + b"\"\r\n"
                         b"$VIEWER=\"C:\\\\other.exe\"\r\n"
                         b"$MAILER=\"\"\r\n")
        self.assertEqual(os.listdir(tools), ["tool.exe"])

    # A folder too long for the system to name a temporary file in: the
    # name used to be written past its buffer, and the tool died with exit
    # code 3, leaving an empty temporary file behind.
    def test_a_settings_folder_too_long_to_save_in_keeps_the_file_and_ends_with_exit_code_1(self):
        deep = "\\".join(["d" * 40] * 6)
        p = self.start_in_folder("prefs-relative-long", deep + "\\settings.txt")
        self.assertGreater(len(harness.windows_path(os.path.dirname(self.settings))), 246)
        prefs.click(prefs.children()[302])
        harness.xdotool("type", "--delay", "30", "E:\\mail.exe")
        prefs.click(prefs.children()[0])
        self.assertEqual(p.wait(20), 1)
        self.assertEqual(self.settings_bytes(), prefs.OLD_SETTINGS)
        self.assertEqual(os.listdir(os.path.dirname(self.settings)), ["settings.txt"])


if __name__ == "__main__":
    unittest.main()
