"""The sample lantern's balloon: a click on the lantern opens it beside the
lantern, it types its greeting over the following frames, and its link
closes it."""
import os
import subprocess
import tempfile
import time
import unittest

import harness
from harness import MAIN_TITLE, OBJECT_TITLE

LANTERN = (96, 128)
BALLOON = (220, 90)
# The balloon order's PosX and PosY, beside the lantern's top-right corner.
OFFSET = (96, -40)


def ink(path, rect):
    """Dark pixels inside rect (left, top, right, bottom) of a screenshot:
    the typed text, the card being light."""
    return sum(1 for _, _, (r, g, b) in harness.pixels(path, rect) if r + g + b < 300)


class BalloonTests(harness.WholeProgramTest):
    def shown(self, title, size):
        return [w for w in harness.windows_titled(title)
                if w.visible and (w.rect[2] - w.rect[0], w.rect[3] - w.rect[1]) == size]

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "click", "1"], check=True)

    def test_a_click_on_the_lantern_opens_its_balloon_beside_it_and_it_types(self):
        folder = harness.ProgramFolder("sample-balloon", harness.SAMPLE_DATA)
        p = self.start(folder)
        # The lantern is the main character, whose window has the main title.
        lanterns = harness.wait_until(lambda: self.shown(MAIN_TITLE, LANTERN), timeout=30)
        self.assertEqual(len(lanterns), 1, [w.rect for w in harness.windows_titled(MAIN_TITLE)])
        lantern = lanterns[0].rect
        self.assertEqual(self.shown(OBJECT_TITLE, BALLOON), [])
        self.click((lantern[0] + lantern[2]) // 2, (lantern[1] + lantern[3]) // 2)
        balloons = harness.wait_until(lambda: self.shown(OBJECT_TITLE, BALLOON), timeout=20)
        self.assertEqual(len(balloons), 1, [w.rect for w in harness.windows_titled(OBJECT_TITLE)])
        balloon = balloons[0].rect
        self.assertEqual((balloon[0], balloon[1]), (lantern[0] + OFFSET[0], lantern[1] + OFFSET[1]))

        # Inside the card's rim, where only the text is dark.
        text = (balloon[0] + 26, balloon[1] + 10, balloon[0] + 210, balloon[1] + 78)
        with tempfile.TemporaryDirectory() as tmp:
            early = ink(harness.screenshot(os.path.join(tmp, "early.png")), text)
            later = harness.wait_until(
                lambda: ink(harness.screenshot(os.path.join(tmp, "later.png")), text) > early + 50, timeout=15)
            self.assertTrue(later, "no more text after the first look (%d dark pixels)" % early)

        # The link "おやすみ" ends the greeting, wherever the font's sizes
        # put it; a click on it closes the balloon (and the balloon's motion
        # pass sees the button go up).
        with tempfile.TemporaryDirectory() as tmp:
            def link_typed():
                shot = harness.screenshot(os.path.join(tmp, "link.png"))
                found = harness.link_pixels(shot, text)
                return found if len(found) > 10 else None
            link = harness.wait_until(link_typed, timeout=15)
            self.assertTrue(link, "no link in the balloon's text")
        self.click(*harness.middle(link))
        self.assertTrue(harness.wait_until(lambda: not self.shown(OBJECT_TITLE, BALLOON), timeout=10),
                        [w.rect for w in harness.windows_titled(OBJECT_TITLE) if w.visible])
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)


if __name__ == "__main__":
    unittest.main()
