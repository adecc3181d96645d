"""What a character's script asks of the application: its About box and the
program's end."""
import os
import time
import unittest

import harness
from harness import MAIN_TITLE

ABOUT_CLASS = "AboutDialogBoxWindow"


def character(folder, name, code, final=""):
    folder.add_entry(name)
    text = ("<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = Initial\nObjectID = \"%s\"\n"
            "ObjectName = \"%s\"\nAppName = \"%s\"\nVersion = \"1.0\"\nUrl = \"http://example.invalid/\"\n"
            "</SET_CONFIG>\n<SET_CODE_INIT>\n%s\n</SET_CODE_INIT>\n</FUNC_INITIAL_REG>\n" % (name, name, name, code))
    text += final
    with open(os.path.join(folder.data, name, "main.func"), "w", encoding="utf-8") as f:
        f.write(text)


def about_boxes():
    return [w for w in harness.windows() if w.cls == ABOUT_CLASS]


def visible_about_boxes():
    return [w for w in about_boxes() if w.visible]


class ApplicationCallTests(harness.WholeProgramTest):
    def test_show_about_dialog_shows_the_callers_box_and_ok_hides_it(self):
        folder = harness.ProgramFolder("application-about")
        folder.add_main_character()
        character(folder, "Asker", "ShowAboutDialog()")
        p = self.start(folder)
        shown = harness.wait_until(visible_about_boxes)
        self.assertEqual([w.title for w in shown], ["Asker について"],
                         [(w.cls, w.title, w.visible) for w in harness.windows()])
        # Every character has a box of its own; only the caller's is shown.
        self.assertGreaterEqual(len(about_boxes()), 2)
        harness.wintool("close", "Asker について")
        self.assertTrue(harness.wait_until(lambda: not visible_about_boxes(), timeout=5))
        self.assertIsNone(p.poll())
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)
        self.assertEqual(harness.wait_until(lambda: not about_boxes(), timeout=5), True)

    def test_exit_ends_every_character_through_its_final_record(self):
        folder = harness.ProgramFolder("application-exit")
        folder.add_main_character()
        final = ("<FUNC_FINAL_REG>\n<SET_CONFIG>\nFuncName = farewell\n</SET_CONFIG>\n"
                 "<SET_CODE_INIT>\nnumber $bye = 1\n</SET_CODE_INIT>\n</FUNC_FINAL_REG>\n")
        character(folder, "Leaver", "Exit()", final)
        p = self.start(folder)
        # Nobody closes the main window: the script's request alone ends it.
        self.assertEqual(p.wait(30), 0)
        self.assertEqual(harness.windows_titled(harness.OBJECT_TITLE), [])


if __name__ == "__main__":
    unittest.main()
