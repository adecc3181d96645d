"""Broken copies of the sample for the tests of the fatal-error box: each
case edits the sample's definition files, starts it with seeded saved
values, does what a user would, and checks the box and the ".param" files
written afterwards."""
import os
import time

import harness
from harness import MAIN_TITLE, OBJECT_TITLE, xdotool

# Seeded before each run and dated far back, so that a file the program
# writes again shows by its time. At the fifth run the lantern is whole.
SEEDED = {"MAIN_OBJECT": '{"runs":4.000000}', "Moth": '{"mood":"calm"}'}
SEEDED_TIME = 946684800

# What a character's file holds afterwards.
KEPT = "kept"                         # not written: the seeded file as it was
LANTERN_LOADED = '{"runs":4.000000}'  # written with what was read
LANTERN_STARTED = '{"runs":5.000000}'  # written after its start code counted
MOTH_LOADED = '{"mood":"calm"}'

MOTH_RECT = (336, 236, 464, 364)
WINGS = (MOTH_RECT[0] + 63, MOTH_RECT[1] + 66)
LANTERN_RECT = (152, 172, 248, 300)
# The lantern's balloon stands beside its top-right corner; its link
# "おやすみ" ends the card's second line.
BALLOON_SIZE = (220, 90)
BALLOON_AT = (LANTERN_RECT[2], LANTERN_RECT[1] - 40)
LINK = (BALLOON_AT[0] + 150, BALLOON_AT[1] + 40)
AWAY = (900, 700)

# Runs out of memory: each step makes every "a" a thousand.
THOUSAND = '"' + "a" * 1000 + '"'
EXHAUSTING = 'ReplaceStr(ReplaceStr(ReplaceStr("aaaaaaaaaa", "a", %s), "a", %s), "a", %s)' % ((THOUSAND,) * 3)


class Case:
    """ending, when given, ends the program while the box is up instead of
    its OK: it takes the test and the ".param" paths by character."""

    def __init__(self, name, edits, message, lantern, moth, act=None, running=True, ending=None):
        self.name, self.edits, self.message = name, edits, message
        self.lantern, self.moth, self.act, self.running = lantern, moth, act, running
        self.ending = ending


def choose(position):
    """Picks the shown popup menu's item at position (1 for the first,
    separators skipped) with the keyboard."""
    if not harness.wait_until(harness.popup_menus, timeout=15):
        raise AssertionError("no popup menu came up")
    time.sleep(0.5)
    for _ in range(position):
        xdotool("key", "Down")
        time.sleep(0.15)
    xdotool("key", "Return")


def click(point, button=1):
    xdotool("mousemove", *point)
    time.sleep(0.3)
    xdotool("click", button)


def moth_menu(position):
    def act():
        click(WINGS, 3)
        choose(position)
    return act


def tray_menu(position):
    def act():
        xdotool("mousemove", *AWAY)
        harness.wintool("post", MAIN_TITLE, 0x8002, 0, 0x204)
        choose(position)
    return act


def seed_params(folder):
    """Writes the seeded ".param" files, dated far back; answers their paths
    by character."""
    params = {name: os.path.join(folder.path, "Params", name + ".param") for name in SEEDED}
    for name, text in SEEDED.items():
        harness.write_params(params[name], text)
        os.utime(params[name], (SEEDED_TIME, SEEDED_TIME))
    return params


class BrokenSampleTest(harness.WholeProgramTest):
    def run_case(self, case):
        folder = harness.ProgramFolder("broken-" + case.name.replace(" ", "-")[:40], harness.SAMPLE_DATA)
        for file, old, new in case.edits:
            harness.replace_in_file(os.path.join(folder.data, *file.split("/")), old, new)
        params = seed_params(folder)
        p = self.start(folder)
        if case.running:
            self.assertTrue(harness.wait_until(lambda: self.moth_rect() == MOTH_RECT, timeout=30), self.moth_rect())
            time.sleep(0.5)
        if case.act is not None:
            case.act()
        box = harness.message_box(timeout_ms=20000, press=case.ending is None)
        self.assertEqual(box, ("Error", case.message), case.name)
        if case.ending is not None:
            case.ending(self, params)
        self.assertEqual(p.wait(30), 0, case.name)
        for name, want in (("MAIN_OBJECT", case.lantern), ("Moth", case.moth)):
            written = os.path.getmtime(params[name]) > SEEDED_TIME
            got = harness.read_params(params[name])
            if want == KEPT:
                self.assertEqual((got, written), (SEEDED[name], False), (case.name, name))
            else:
                self.assertEqual((got, written), (want, True), (case.name, name))

    def run_cases(self, cases):
        for case in cases:
            with self.subTest(case=case.name):
                self.run_case(case)
            # Whatever the case left open goes before the next one starts.
            self.tearDown()
            self.setUp()

    def moth_rect(self):
        shown = [w for w in harness.windows_titled(OBJECT_TITLE) if w.visible and w.rect == MOTH_RECT]
        return shown[0].rect if shown else None
