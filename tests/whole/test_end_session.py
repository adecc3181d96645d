"""The end of the Windows session: the values a character changed since the
start are written while the system is still waiting for the program's
answer, since the program may be ended at any moment after it."""
import os
import struct
import time
import unittest

import harness
from harness import MAIN_TITLE, OBJECT_TITLE

WM_QUERYENDSESSION = 0x11
WM_ENDSESSION = 0x16

# Each start counts itself in a saved value and stands 100 pixels further
# right for each start counted.
KEEPER = """<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = Initial
ObjectID = "keeper"
FuncListStart = stand
</SET_CONFIG>
<SET_CODE_INIT>
SaveValue("runs", LoadValue("runs") + 1)
</SET_CODE_INIT>
</FUNC_INITIAL_REG>

<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = stand
FuncNameMotion = "still"
PosX = 100 * LoadValue("runs")
PosY = 50
</SET_CONFIG>
</FUNC_ORDER_REG>

<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = still
ImageName = "dot.tga"
Width = 16
Height = 16
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 30, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
"""


def opaque_tga(width, height, bgra):
    """An uncompressed 32-bit picture, top row first, with the version 2
    footer the decoder asks for."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 0x28)
    footer = bytes(8) + b"TRUEVISION-XFILE.\0"
    return header + bytes(bgra) * (width * height) + footer


def keeper_rect(runs):
    return (100 * runs, 50, 100 * runs + 16, 66)


class EndSessionTests(harness.WholeProgramTest):
    def make_folder(self):
        folder = harness.ProgramFolder("end-session")
        folder.add_main_character()
        folder.add_entry("Keeper")
        with open(os.path.join(folder.data, "Keeper", "keeper.func"), "w", encoding="utf-8") as f:
            f.write(KEEPER)
        with open(os.path.join(folder.data, "Keeper", "dot.tga"), "wb") as f:
            f.write(opaque_tga(16, 16, (0, 0, 255, 255)))
        return folder

    def keeper_shown_at(self, rect):
        return harness.wait_until(lambda: [w for w in harness.windows_titled(OBJECT_TITLE)
                                           if w.visible and w.rect == rect])

    def test_the_values_changed_since_the_start_are_saved_when_the_session_ends(self):
        folder = self.make_folder()
        params = os.path.join(folder.path, "Params", "Keeper.param")
        p = self.start(folder)
        self.assertTrue(self.keeper_shown_at(keeper_rect(1)),
                        [w.rect for w in harness.windows_titled(OBJECT_TITLE)])
        self.assertFalse(os.path.exists(params))

        # As the system does: every top-level window is asked, then told.
        harness.wintool("send", MAIN_TITLE, WM_QUERYENDSESSION, 0, 0)
        harness.wintool("send", OBJECT_TITLE, WM_QUERYENDSESSION, 0, 0)
        # A session end called off changes nothing.
        self.assertEqual(harness.wintool("send", MAIN_TITLE, WM_ENDSESSION, 0, 0)[0], 0)
        time.sleep(0.5)
        self.assertFalse(os.path.exists(params))
        # The answers come back within the system's patience, and the file
        # is there once they have.
        self.assertEqual(harness.wintool("send", MAIN_TITLE, WM_ENDSESSION, 1, 0)[0], 0)
        self.assertEqual(harness.wintool("send", OBJECT_TITLE, WM_ENDSESSION, 1, 0)[0], 0)
        self.assertTrue(os.path.exists(params))

        # The system ends the program without any tear-down of its own.
        p.kill()
        p.wait(20)
        self.assertTrue(harness.wait_until(lambda: harness.windows_titled(OBJECT_TITLE) == []))

        # The next start reads the saved count back.
        p = self.start(folder)
        self.assertTrue(self.keeper_shown_at(keeper_rect(2)),
                        [w.rect for w in harness.windows_titled(OBJECT_TITLE)])
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)

    def test_the_program_still_ends_cleanly_after_the_session_end(self):
        folder = self.make_folder()
        p = self.start(folder)
        self.assertTrue(self.keeper_shown_at(keeper_rect(1)))
        self.assertEqual(harness.wintool("send", MAIN_TITLE, WM_ENDSESSION, 1, 0)[0], 0)
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)
        self.assertEqual(harness.windows_titled(OBJECT_TITLE), [])


if __name__ == "__main__":
    unittest.main()
