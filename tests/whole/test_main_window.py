"""The main window: a layered tool window titled for the instance check,
whose close ends the program."""
import unittest

import harness
from harness import MAIN_TITLE

WS_EX_LAYERED = 0x00080000
WS_EX_TOOLWINDOW = 0x00000080


class MainWindowTests(harness.WholeProgramTest):
    def test_main_window_is_a_layered_tool_window_without_owner(self):
        folder = harness.ProgramFolder("main-window")
        folder.add_main_character()
        p = self.start(folder)
        mains = harness.wait_until(lambda: harness.windows_titled(MAIN_TITLE))
        self.assertEqual(len(mains), 1)
        main = mains[0]
        self.assertEqual(main.cls, "LayeredWindow")
        self.assertEqual(main.exstyle & (WS_EX_LAYERED | WS_EX_TOOLWINDOW), WS_EX_LAYERED | WS_EX_TOOLWINDOW)
        self.assertEqual(int(main.owner, 16), 0)
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)
        self.assertEqual(harness.windows_titled(MAIN_TITLE), [])


if __name__ == "__main__":
    unittest.main()
