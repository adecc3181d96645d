"""The sample characters on the desktop: where their start orders put them,
what they show, and how they end."""
import os
import subprocess
import tempfile
import time
import unittest

import harness
from harness import MAIN_TITLE, OBJECT_TITLE

# The moth starts at (PosX, PosY) = (400, 300) with its base point at
# (64, 64) of a 128 x 128 picture.
MOTH_RECT = (336, 236, 464, 364)
MOTH_BODY = (75, 50, 35)
# The lantern, the main character, at (200, 300) with its base point at the
# bottom centre (48, 128) of a 96 x 128 picture.
LANTERN_RECT = (152, 172, 248, 300)
LANTERN_BAND = (60, 40, 25)


def visible_objects():
    return [w for w in harness.windows_titled(OBJECT_TITLE) if w.visible]


class CharacterTests(harness.WholeProgramTest):
    def test_the_moth_stands_where_its_start_order_puts_it(self):
        folder = harness.ProgramFolder("characters-sample", harness.SAMPLE_DATA)
        p = self.start(folder)
        shown = harness.wait_until(lambda: [w for w in visible_objects() if w.rect == MOTH_RECT])
        self.assertEqual(len(shown), 1, [w.rect for w in harness.windows_titled(OBJECT_TITLE)])
        mains = harness.wait_until(lambda: [w for w in harness.windows_titled(MAIN_TITLE)
                                            if w.visible and w.rect == LANTERN_RECT])
        self.assertEqual(len(mains), 1, [w.rect for w in harness.windows_titled(MAIN_TITLE)])

        with tempfile.TemporaryDirectory() as tmp:
            shot = harness.screenshot(os.path.join(os.environ.get("LM_SHOT_DIR", tmp), "moth.png"))
            left, top = MOTH_RECT[0], MOTH_RECT[1]
            body = harness.pixel(shot, left + 63, top + 66)
            for got, want in zip(body, MOTH_BODY):
                self.assertLessEqual(abs(got - want), 3, body)
            # The lantern's wooden cap band.
            band = harness.pixel(shot, LANTERN_RECT[0] + 48, LANTERN_RECT[1] + 17)
            for got, want in zip(band, LANTERN_BAND):
                self.assertLessEqual(abs(got - want), 3, band)

        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)
        self.assertEqual(harness.windows_titled(OBJECT_TITLE), [])


    def moth_rect(self):
        shown = visible_objects()
        return shown[0].rect if len(shown) == 1 else None

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "click", "1"], check=True)

    def settled_rect(self):
        def still():
            a = self.moth_rect()
            time.sleep(0.5)
            return a if a is not None and a == self.moth_rect() else None
        return harness.wait_until(still, timeout=10)

    def test_a_click_on_the_wings_starts_the_spin_and_one_outside_them_nothing(self):
        folder = harness.ProgramFolder("characters-click", harness.SAMPLE_DATA)
        p = self.start(folder)
        self.assertTrue(harness.wait_until(lambda: self.moth_rect() == MOTH_RECT))
        # The antenna tip is drawn but lies above the wings' hit area.
        self.click(MOTH_RECT[0] + 52, MOTH_RECT[1] + 24)
        time.sleep(1.0)
        self.assertEqual(self.moth_rect(), MOTH_RECT)
        # The body lies inside it: the spin drifts the moth to the right.
        self.click(MOTH_RECT[0] + 63, MOTH_RECT[1] + 66)
        moved = harness.wait_until(lambda: (self.moth_rect() or MOTH_RECT)[0] > MOTH_RECT[0], timeout=5)
        self.assertTrue(moved, self.moth_rect())
        rect = self.settled_rect()
        self.assertIsNotNone(rect)
        self.assertEqual(rect[1], MOTH_RECT[1])
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)

    def test_a_drag_moves_the_moth_and_the_drop_leaves_it_there(self):
        folder = harness.ProgramFolder("characters-drag", harness.SAMPLE_DATA)
        p = self.start(folder)
        self.assertTrue(harness.wait_until(lambda: self.moth_rect() == MOTH_RECT))
        x, y = MOTH_RECT[0] + 63, MOTH_RECT[1] + 66
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "mousedown", "1"], check=True)
        time.sleep(0.5)
        for step in range(1, 11):
            subprocess.run(["xdotool", "mousemove", str(x + 10 * step), str(y + 5 * step)], check=True)
            time.sleep(0.05)
        time.sleep(0.5)
        self.assertEqual(self.moth_rect(), (MOTH_RECT[0] + 100, MOTH_RECT[1] + 50,
                                            MOTH_RECT[2] + 100, MOTH_RECT[3] + 50))
        subprocess.run(["xdotool", "mouseup", "1"], check=True)
        rect = self.settled_rect()
        # Dropped where the drag ended; the spin after it only drifts right.
        self.assertIsNotNone(rect)
        self.assertEqual(rect[1], MOTH_RECT[1] + 50)
        self.assertGreaterEqual(rect[0], MOTH_RECT[0] + 100)
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)


    def test_tray_clicks_and_a_forged_menu_message_leave_the_program_running(self):
        folder = harness.ProgramFolder("characters-tray", harness.SAMPLE_DATA)
        p = self.start(folder)
        self.assertTrue(harness.wait_until(lambda: self.moth_rect() == MOTH_RECT))
        # Xvfb has no tray: the icon's callback message is posted instead.
        self.assertEqual(harness.wintool("post", MAIN_TITLE, 0x8002, 0, 0x201)[0], 0)
        self.assertEqual(harness.wintool("post", MAIN_TITLE, 0x8002, 0, 0x204)[0], 0)
        # A menu message from outside names no request of the program.
        self.assertEqual(harness.wintool("post", MAIN_TITLE, 0x8004, 0x12345678, 0)[0], 0)
        self.assertEqual(harness.wintool("post", OBJECT_TITLE, 0x8004, 1, 0)[0], 0)
        time.sleep(1.0)
        self.assertIsNone(p.poll())
        self.assertEqual(self.moth_rect(), MOTH_RECT)
        subprocess.run(["xdotool", "key", "Escape"], check=False)
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)


if __name__ == "__main__":
    unittest.main()
