"""One submenu opened by two items of the same menu: both items show, and
each opens it."""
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


class SharedSubmenuTests(harness.WholeProgramTest):
    def popups(self):
        return [w.rect for w in harness.windows() if w.cls == "#32768" and w.visible]

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.3)

    def test_the_first_and_the_last_item_both_open_the_shared_submenu(self):
        folder = harness.ProgramFolder("shared-submenu")
        folder.add_entry("MAIN_OBJECT")
        with open(os.path.join(folder.data, "MAIN_OBJECT", "main.func"), "w", encoding="utf-8") as f:
            f.write(MAIN)
        p = self.start(folder)
        self.assertTrue(harness.wait_until(lambda: harness.windows_titled(MAIN_TITLE), timeout=30))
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


if __name__ == "__main__":
    unittest.main()
