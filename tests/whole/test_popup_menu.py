"""A character's script sees its popup menu while it is up: the sample moth
counts the frames in which IsPopupMenuVisible answers true, from a right
click on its wings until Escape closes the menu. A menu left up does not
keep the program from ending when a script asks it to."""
import os
import subprocess
import time
import unittest

import harness
from harness import MAIN_TITLE

MOTH_RECT = (336, 236, 464, 364)
WINGS = (MOTH_RECT[0] + 63, MOTH_RECT[1] + 66)
SHOWN_FOR = 1.5
CLOSED_FOR = 1.5

# The hover order with a code loop that counts.
PERCH = """
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = perch
FuncNameMotion = "flutter"
PosX = obj.X
PosY = obj.Y
BasePosX = 64
BasePosY = 64
ListHitArea = "wings"
ListHitEvent = "grab", "menu"
</SET_CONFIG>
<SET_CODE_LOOP>
number $frames
$frames = $frames + 1
SaveValue("frames", $frames)
if (IsPopupMenuVisible())
SaveValue("menu", LoadValue("menu") + 1)
SaveValue("last", $frames)
endif
</SET_CODE_LOOP>
</FUNC_ORDER_REG>
"""

# The hover order again, which asks the program to end once the moth's menu
# has been up for a second.
EXIT_UNDER_MENU = PERCH.replace("FuncName = perch", "FuncName = exitUnderMenu").replace(
    """number $frames
$frames = $frames + 1
SaveValue("frames", $frames)
if (IsPopupMenuVisible())
SaveValue("menu", LoadValue("menu") + 1)
SaveValue("last", $frames)
endif""", """number $up
if (IsPopupMenuVisible())
$up = $up + 1
endif
if ($up == 30)
Exit()
endif""")


class PopupMenuTests(harness.WholeProgramTest):
    def start_and_right_click(self, name, order, records):
        """The sample started, its moth starting at the order with the
        records added; once the moth shows, a right click on its wings."""
        folder = harness.sample_moth_starting_at(name, order, records)
        p = self.start(folder)
        self.assertTrue(harness.wait_until(
            lambda: [w for w in harness.windows_titled(harness.OBJECT_TITLE) if w.visible and w.rect == MOTH_RECT],
            timeout=30))
        subprocess.run(["xdotool", "mousemove", str(WINGS[0]), str(WINGS[1])], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "click", "3"], check=True)
        return folder, p

    def test_the_moth_sees_its_menu_while_it_is_up_and_not_after(self):
        folder, p = self.start_and_right_click("popup-menu", "perch", PERCH)
        self.assertTrue(harness.wait_until(harness.popup_menus, timeout=15))
        time.sleep(SHOWN_FOR)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        self.assertTrue(harness.wait_until(lambda: not harness.popup_menus(), timeout=10))
        time.sleep(CLOSED_FOR)
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)

        text = harness.read_params(os.path.join(folder.path, "Params", "Moth.param"))
        self.assertIsNotNone(text)
        values = harness.saved_numbers(text)
        # About 30 frames a second while the menu was up; none after.
        self.assertGreaterEqual(values.get("menu", 0), 10, text)
        self.assertGreaterEqual(values["frames"] - values["last"], 10, text)

    def test_an_exit_asked_for_while_a_menu_is_up_ends_the_program(self):
        self.assertIn("Exit()", EXIT_UNDER_MENU)
        folder, p = self.start_and_right_click("popup-menu-exit", "exitUnderMenu", EXIT_UNDER_MENU)
        # Nobody touches the menu: the exit ends the program, and the moth's
        # final record counts its farewell on the way.
        self.assertEqual(p.wait(20), 0)
        self.assertFalse(harness.popup_menus())
        text = harness.read_params(os.path.join(folder.path, "Params", "Moth.param"))
        self.assertIsNotNone(text)
        self.assertEqual(harness.saved_numbers(text).get("farewells"), 1, text)

if __name__ == "__main__":
    unittest.main()
