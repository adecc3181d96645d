"""The lantern's balloons stand in front of every other character: the
sample moth, set to z 1, hidden, and moved over the place of the lantern's
balloon, does not cover the balloon once it is shown again and the windows
in front of it are stacked."""
import os
import tempfile
import time
import unittest

import harness
from harness import MAIN_TITLE, OBJECT_TITLE

BALLOON_RECT = (248, 132, 468, 222)
# The moth's base point (64, 64) moved to (330, 180).
MOTH_RECT = (266, 116, 394, 244)
# Inside both: the moth's body, where the moth is dark brown.
BODY = (329, 182)
BROWN = (75, 50, 35)

# A second and a half after the start, when the balloon is open.
SHOW_MOTH = """<SET_CODE_LOOP>
number $frames
$frames = $frames + 1
if ($frames == 45)
PostCommand("moth", Show())
endif
</SET_CODE_LOOP>
</FUNC_ORDER_REG>"""


def close_to(got, want, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(got, want))


class MainBalloonTests(harness.WholeProgramTest):
    def test_a_character_above_the_lowest_z_does_not_cover_the_lanterns_balloon(self):
        folder = harness.ProgramFolder("main-balloons", harness.SAMPLE_DATA)
        moth = os.path.join(folder.data, "Moth", "moth.func")
        harness.replace_in_file(moth, "PosX = 400\nPosY = 300", "PosX = 330\nPosY = 180")
        harness.replace_in_file(moth, 'PlayOneShot("chirp.wav")\n', 'PlayOneShot("chirp.wav")\nSetZOrder(1)\nHide()\n')
        lantern = os.path.join(folder.data, "MAIN_OBJECT", "main.func")
        harness.replace_in_file(lantern, 'CreateMenu("MainMenu")\n',
                                'CallBalloon("greeting")\nCreateMenu("MainMenu")\n')
        harness.replace_in_file(lantern, "BasePosY = 128\n</SET_CONFIG>\n</FUNC_ORDER_REG>",
                                "BasePosY = 128\n</SET_CONFIG>\n" + SHOW_MOTH)
        p = self.start(folder)

        def shown(rect):
            return [w for w in harness.windows_titled(OBJECT_TITLE) if w.visible and w.rect == rect]
        self.assertTrue(harness.wait_until(lambda: shown(BALLOON_RECT), timeout=30))
        self.assertFalse(shown(MOTH_RECT))
        self.assertTrue(harness.wait_until(lambda: shown(MOTH_RECT), timeout=10))
        with tempfile.TemporaryDirectory() as tmp:
            def covered():
                got = harness.pixel(harness.screenshot(os.path.join(tmp, "front.png")), *BODY)
                return close_to(got, BROWN) or got == (0, 0, 0)
            # It comes up on top; two frames later the windows in front of
            # it are stacked, and its body no longer shows through the
            # balloon, however long one looks.
            self.assertTrue(harness.wait_until(lambda: not covered(), timeout=10))
            for _ in range(3):
                time.sleep(0.2)
                self.assertFalse(covered())
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)


if __name__ == "__main__":
    unittest.main()
