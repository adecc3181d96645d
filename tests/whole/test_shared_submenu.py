"""One submenu opened by two items of the same menu: both items show, and
each opens it. Submenus shared over many levels still show at once."""
import os
import subprocess
import tempfile
import time
import unittest

import harness
from harness import MAIN_TITLE
from test_sample_menu import Menu

MAIN = """<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = Initial
ObjectID = "MAIN_OBJECT"
ObjectName = "Host"
</SET_CONFIG>
<SET_CODE_INIT>
CreateMenu("MainMenu")
AddMenuSubMenu("MainMenu", "More", "", "First")
AddMenuItem("MainMenu", "", "Middle", SaveValue("picked", "middle"))
AddMenuSubMenu("MainMenu", "More", "", "Second")
AddMenuItem("More", "", "Inside", SaveValue("picked", "inside"))
</SET_CODE_INIT>
</FUNC_INITIAL_REG>
"""


def ladder(levels):
    """A tray menu whose submenus each open the next from two entries."""
    lines = ['CreateMenu("MainMenu")', 'AddMenuItem("MainMenu", "", "Exit", Exit())',
             'AddMenuSubMenu("MainMenu", "L0", "", "Levels")']
    for i in range(levels):
        lines.append('AddMenuSubMenu("L%d", "L%d", "", "a")' % (i, i + 1))
        lines.append('AddMenuSubMenu("L%d", "L%d", "", "b")' % (i, i + 1))
    lines.append('AddMenuItem("L%d", "", "Leaf", SaveValue("leaf", 1))' % levels)
    return MAIN.split("<SET_CODE_INIT>")[0] + "<SET_CODE_INIT>\n" + "\n".join(lines) + \
        "\n</SET_CODE_INIT>\n</FUNC_INITIAL_REG>\n"


class SharedSubmenuTests(harness.WholeProgramTest):
    def popups(self):
        return [w.rect for w in harness.popup_menus()]

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.3)

    def start_with(self, name, script):
        folder = harness.ProgramFolder(name)
        folder.add_entry("MAIN_OBJECT")
        with open(os.path.join(folder.data, "MAIN_OBJECT", "main.func"), "w", encoding="utf-8") as f:
            f.write(script)
        p = self.start(folder)
        self.assertTrue(harness.wait_until(lambda: harness.windows_titled(MAIN_TITLE), timeout=30))
        return folder, p

    def test_the_first_and_the_last_item_both_open_the_shared_submenu(self):
        folder, p = self.start_with("shared-submenu", MAIN)
        subprocess.run(["xdotool", "mousemove", "900", "700"], check=True)
        # Xvfb has no tray: the icon's right-click callback is posted.
        harness.wintool("post", MAIN_TITLE, 0x8002, 0, 0x204)
        rects = harness.wait_until(self.popups, timeout=15)
        self.assertEqual(len(rects or []), 1, rects)
        with tempfile.TemporaryDirectory() as tmp:
            shot = os.path.join(tmp, "menu.png")
            items = harness.wait_until(lambda: Menu(harness.screenshot(shot), rects[0]).items, timeout=10)
            self.assertEqual(len(items), 3, items)
        # The first item opens the submenu, and so does the last.
        for downs in (1, 3):
            for _ in range(downs):
                self.key("Down")
            self.key("Right")
            self.assertEqual(len(harness.wait_until(lambda: len(self.popups()) == 2 and self.popups(), timeout=5)
                                 or self.popups()), 2, downs)
            harness.screenshot(os.path.join(folder.path, "submenu-from-item-%d.png" % downs))
            self.key("Escape")
            self.key("Escape")
            self.assertTrue(harness.wait_until(lambda: not self.popups(), timeout=5))
            if downs == 1:
                harness.wintool("post", MAIN_TITLE, 0x8002, 0, 0x204)
                self.assertTrue(harness.wait_until(self.popups, timeout=15))
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)

    # Every path through the levels used to get a native menu of its own
    # (2^18 of them): the menu never showed and the program ignored its
    # close.
    def test_submenus_shared_level_after_level_show_at_once_and_the_program_ends(self):
        folder, p = self.start_with("shared-submenu-ladder", ladder(18))
        subprocess.run(["xdotool", "mousemove", "900", "700"], check=True)
        harness.wintool("post", MAIN_TITLE, 0x8002, 0, 0x204)
        rects = harness.wait_until(self.popups, timeout=15)
        self.assertEqual(len(rects or []), 1, rects)
        # The first entries open level after level.
        self.key("Down")
        self.key("Down")
        for level in range(3):
            self.key("Right")
            self.assertTrue(harness.wait_until(lambda: len(self.popups()) == level + 2, timeout=5), level)
        for _ in range(4):
            self.key("Escape")
        self.assertTrue(harness.wait_until(lambda: not self.popups(), timeout=5))
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)


if __name__ == "__main__":
    unittest.main()
