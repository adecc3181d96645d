"""A docked character's balloon goes with it: the sample moth docks to the
lantern and calls a balloon that follows it, which then stands where its
order puts it beside the moth, drawn into the lantern's window, instead of
keeping a window of its own among the desktop's. A moth docked and undocked
again comes back where it was, and a balloon that has finished opening
stays where it stood all the while."""
import os
import subprocess
import tempfile
import unittest

import harness
from harness import MAIN_TITLE, OBJECT_TITLE

LANTERN_RECT = (152, 172, 248, 300)
MOTH_RECT = (336, 236, 464, 364)
CARD = (32, 32)
# The moth stands at (184, 64) in the lantern once docked; the balloon's
# PosX and PosY take it back to (8, 8) there.
CARD_IN_LANTERN = (8, 8)
GREEN = (0, 255, 0)

# A green card for the balloons.
CARD_MOTION = """
<FUNC_BALLOON_MOTION_REG>
<SET_CONFIG>
FuncName = card
ImageName = "card.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 30, "", ""
</SET_PARAM>
</FUNC_BALLOON_MOTION_REG>
"""


def counting_order(name, steps):
    """An order of the moth's flutter where it stands, whose code loop counts
    its frames and runs the lines of each step in the frame it names."""
    loop = "".join("if ($frames == %d)\n%s\nendif\n" % step for step in steps)
    return """
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = %s
FuncNameMotion = "flutter"
PosX = obj.X
PosY = obj.Y
BasePosX = 64
BasePosY = 64
</SET_CONFIG>
<SET_CODE_LOOP>
number $frames
$frames = $frames + 1
%s</SET_CODE_LOOP>
</FUNC_ORDER_REG>
""" % (name, loop)


def following_card(name, x, y):
    """A balloon order that opens the card at (x, y) and follows the moth."""
    return """
<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = %s
FuncNameMotion = "card"
PosX = %d
PosY = %d
FlagFollowChara = 1
</SET_CONFIG>
<SET_TEXT>
Open(100, 100)
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>
""" % (name, x, y)


# Some thirty frames after the start, when the moth stands in its place.
DOCKING = (counting_order("docking", [(30, 'Dock("MAIN_OBJECT")\nCallBalloon("aside")')])
           + following_card("aside", -176, -56) + CARD_MOTION)


def green_box(path, rect):
    """The bounding box, on the screen, of the pure green pixels inside rect."""
    left, top, right, bottom = rect
    w, h = right - left, bottom - top
    raw = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, left, top), "+repage",
                          "-depth", "8", "rgb:-"], check=True, stdout=subprocess.PIPE).stdout
    xs, ys = [], []
    for y in range(h):
        for x in range(w):
            if tuple(raw[(y * w + x) * 3:(y * w + x) * 3 + 3]) == GREEN:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return (left + min(xs), top + min(ys), left + max(xs) + 1, top + max(ys) + 1)


def card_on_screen(shot):
    """Where the green card stands, in a screenshot taken now into shot."""
    return green_box(harness.screenshot(shot), (0, 0, 600, 500))


# The moth over the lantern with a card beside it that has finished opening,
# docked and undocked again from its code loop.
OVER_LANTERN_MOTH_RECT = (136, 172, 264, 300)
IDLE_CARD = (176, 212, 208, 244)
DOCK_AND_BACK = (counting_order("dockAndBack", [(10, 'CallBalloon("beside")'), (60, 'Dock("MAIN_OBJECT")'),
                                                (240, 'Dock("")')])
                 + following_card("beside", 40, 40))


def make_card(entry):
    subprocess.run(["convert", "-size", "%dx%d" % CARD, "xc:#00FF00", "PNG32:" + os.path.join(entry, "card.png")],
                   check=True)


class DockingTests(harness.WholeProgramTest):
    def test_a_following_balloon_of_a_docked_moth_stands_beside_it_in_the_lanterns_window(self):
        folder = harness.sample_moth_starting_at("docking-balloon", "docking", DOCKING)
        make_card(os.path.join(folder.data, "Moth"))
        p = self.start(folder)
        self.assertTrue(harness.wait_until(
            lambda: [w for w in harness.windows_titled(MAIN_TITLE) if w.visible and w.rect == LANTERN_RECT],
            timeout=30))
        want = (LANTERN_RECT[0] + CARD_IN_LANTERN[0], LANTERN_RECT[1] + CARD_IN_LANTERN[1],
                LANTERN_RECT[0] + CARD_IN_LANTERN[0] + CARD[0], LANTERN_RECT[1] + CARD_IN_LANTERN[1] + CARD[1])
        with tempfile.TemporaryDirectory() as tmp:
            shot = os.path.join(tmp, "docked.png")
            self.assertTrue(harness.wait_until(lambda: card_on_screen(shot) == want, timeout=20),
                            (card_on_screen(shot), want))
        # Neither the moth nor its balloon keeps a window of its own on the
        # desktop: both draw into the lantern's.
        shown = [w.rect for w in harness.windows_titled(OBJECT_TITLE) if w.visible]
        self.assertEqual(shown, [])
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)

    def test_a_moth_docked_and_undocked_from_its_code_loop_keeps_its_place_and_its_idle_card(self):
        folder = harness.sample_moth_starting_at("docking-and-back", "dockAndBack", DOCK_AND_BACK + CARD_MOTION)
        moth = os.path.join(folder.data, "Moth")
        harness.replace_in_file(os.path.join(moth, "moth.func"), "PosX = 400\nPosY = 300", "PosX = 200\nPosY = 236")
        make_card(moth)
        p = self.start(folder)

        def shown():
            return sorted(w.rect for w in harness.windows_titled(OBJECT_TITLE) if w.visible)
        self.assertTrue(harness.wait_until(lambda: shown() == sorted([OVER_LANTERN_MOTH_RECT, IDLE_CARD]),
                                           timeout=30), shown())
        with tempfile.TemporaryDirectory() as tmp:
            shot = os.path.join(tmp, "shot.png")
            # Docked: both draw into the lantern's window, the card where it
            # stood, which lies inside that window.
            self.assertTrue(harness.wait_until(lambda: shown() == [], timeout=10), shown())
            self.assertEqual(card_on_screen(shot), IDLE_CARD)
            # Back on the desktop: the moth's own window where the moth is.
            self.assertTrue(harness.wait_until(lambda: shown() == sorted([OVER_LANTERN_MOTH_RECT, IDLE_CARD]),
                                               timeout=10), shown())
            self.assertEqual(card_on_screen(shot), IDLE_CARD)
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)


if __name__ == "__main__":
    unittest.main()
