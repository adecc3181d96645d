"""The sample moth's right-click menu, built by its script: what it lists
and what each item does, and the lantern's tray menu that lists the moth."""
import functools
import os
import subprocess
import tempfile
import time
import unittest

import harness
from harness import MAIN_TITLE, OBJECT_TITLE

MOTH_RECT = (336, 236, 464, 364)
BODY = (MOTH_RECT[0] + 63, MOTH_RECT[1] + 66)
ANTENNA = (MOTH_RECT[0] + 52, MOTH_RECT[1] + 24)
BROWN = (75, 50, 35)
# "Rest" moves the moth's base point (64, 64) to (560, 200).
REST_RECT = (496, 136, 624, 264)
ABOUT_TITLE = "Moth について"
# Where no character stands.
EMPTY = (900, 700)
# Wine's popup menus keep this margin around their items.
MENU_MARGIN = 3
# The About box's font: its point size, in the system's default face.
ABOUT_POINTS = 9


def close_to(got, want, tolerance=3):
    return all(abs(a - b) <= tolerance for a, b in zip(got, want))


def image_rows(path, rect):
    """The pixels of rect in a screenshot, as rows of (r, g, b)."""
    left, top, right, bottom = rect
    w, h = right - left, bottom - top
    raw = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, left, top), "+repage",
                          "-depth", "8", "rgb:-"], check=True, stdout=subprocess.PIPE).stdout
    return [[tuple(raw[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def text_bands(rows, from_x=0):
    """Runs of rows holding dark (text) pixels right of from_x: (top, bottom,
    rightmost dark column)."""
    bands, start, right = [], None, 0
    for y, row in enumerate(rows + [[]]):
        dark = [x for x, p in enumerate(row) if x >= from_x and sum(p) < 150]
        if dark and start is None:
            start, right = y, 0
        if dark:
            right = max(right, dark[-1])
        elif start is not None:
            bands.append((start, y, right))
            start = None
    return bands


def text_lines(rows, line_height, from_x=0):
    """The lines of text in rows: text bands joined while they fit in one line
    of the font (a thin stroke across a glyph may leave a row light)."""
    lines = []
    for top, bottom, right in text_bands(rows, from_x):
        if lines and bottom - lines[-1][0] <= line_height:
            lines[-1] = (lines[-1][0], bottom, max(lines[-1][2], right))
        else:
            lines.append((top, bottom, right))
    return lines


@functools.lru_cache(maxsize=None)
def menu_metrics():
    """The menu font's character height and the check column's width, as the
    system lays popup menus out."""
    _, lines = harness.wintool("menu-metrics")
    height, check_width = (int(v) for v in lines[0].split())
    return height, check_width


@functools.lru_cache(maxsize=None)
def font_height(points):
    """The height of a line in the font the program makes from points."""
    _, lines = harness.wintool("font-height", points)
    return int(lines[0])


class Menu:
    """A popup menu on the screen: its rectangle, its items' lines of text, and
    which of them carry a check mark (dark pixels in the check column, left of
    the labels)."""

    def __init__(self, shot, rect):
        height, check_width = menu_metrics()
        label_x = MENU_MARGIN + check_width
        rows = image_rows(shot, rect)
        self.rect = rect
        self.items = text_lines(rows, height, label_x)
        self.checked = [any(sum(p) < 150 for row in rows[top:bottom] for p in row[:label_x])
                        for top, bottom, _ in self.items]


class SampleMenuTests(harness.WholeProgramTest):
    def setUp(self):
        super().setUp()
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.start_sample("sample-menu-" + self._testMethodName[5:30])

    def start_sample(self, name):
        """A fresh copy of the sample, running, the moth at its start."""
        self.folder = harness.ProgramFolder(name, harness.SAMPLE_DATA)
        self.p = self.start(self.folder)
        self.assertTrue(harness.wait_until(lambda: self.moth_rect() == MOTH_RECT, timeout=30), self.moth_rect())

    def end(self):
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(self.p.wait(30), 0)

    def moth_rect(self):
        shown = [w for w in harness.windows_titled(OBJECT_TITLE) if w.visible]
        return shown[0].rect if len(shown) == 1 else None

    def shot(self):
        return harness.screenshot(os.path.join(self.tmp.name, "desktop.png"))

    def colour_at(self, point):
        return harness.pixel(self.shot(), *point)

    def colours_at(self, *points):
        shot = self.shot()
        return [harness.pixel(shot, *p) for p in points]

    def popups(self):
        return [w.rect for w in harness.popup_menus()]

    def mouse(self, point):
        subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1])], check=True)
        time.sleep(0.3)

    def open_moth_menu(self):
        self.mouse(BODY)
        subprocess.run(["xdotool", "click", "3"], check=True)
        return self.shown_menu()

    def open_tray_menu(self):
        # Xvfb has no tray: the icon's right-click callback is posted.
        self.mouse(EMPTY)
        harness.wintool("post", MAIN_TITLE, 0x8002, 0, 0x204)
        return self.shown_menu()

    def shown_menu(self):
        rects = harness.wait_until(self.popups, timeout=15)
        self.assertEqual(len(rects or []), 1, rects)
        # Drawn once it has come up; a second look agrees.
        first = harness.wait_until(lambda: Menu(self.shot(), rects[0]).items, timeout=10)
        self.assertTrue(first)
        return Menu(self.shot(), rects[0])

    def choose(self, position):
        """Picks the item at position (1 for the first; separators skipped)
        with the keyboard, as a user may."""
        for _ in range(position):
            subprocess.run(["xdotool", "key", "Down"], check=True)
            time.sleep(0.15)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        self.assertTrue(harness.wait_until(lambda: not self.popups(), timeout=10))

    def test_a_right_click_on_the_moth_shows_its_menu_and_escape_closes_it(self):
        menu = self.open_moth_menu()
        # The menu comes up at the click.
        self.assertEqual(menu.rect[:2], BODY)
        # "Rest", the checked "Moth", a separator, "About the moth", "Exit".
        self.assertEqual(len(menu.items), 4, menu.items)
        self.assertEqual(menu.checked, [False, True, False, False])
        gaps = [b[0] - a[1] for a, b in zip(menu.items, menu.items[1:])]
        self.assertGreater(gaps[1], gaps[0] + 4, gaps)
        widths = [right for _, _, right in menu.items]
        self.assertEqual(max(widths), widths[2], widths)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        self.assertTrue(harness.wait_until(lambda: not self.popups(), timeout=10))
        self.assertEqual(self.moth_rect(), MOTH_RECT)
        self.end()

    def test_rest_moves_the_moth_to_its_corner_half_faded(self):
        self.open_moth_menu()
        self.choose(1)
        self.assertTrue(harness.wait_until(lambda: self.moth_rect() == REST_RECT, timeout=10), self.moth_rect())
        # Half the opacity: with no compositor the body shows at half its
        # colour over the black desktop.
        body = (REST_RECT[0] + 63, REST_RECT[1] + 66)
        half = tuple(c // 2 for c in BROWN)
        got = harness.wait_until(lambda: close_to(self.colour_at(body), half) or None, timeout=10)
        self.assertTrue(got, (self.colour_at(body), half))
        self.end()

    def test_the_moths_check_item_hides_it_and_the_lanterns_menu_shows_it_again(self):
        self.open_moth_menu()
        self.choose(2)
        # Gone from the desktop, head to body.
        self.assertTrue(harness.wait_until(lambda: self.colours_at(ANTENNA, BODY) == [(0, 0, 0)] * 2, timeout=10),
                        self.colours_at(ANTENNA, BODY))
        # The lantern's list of characters: "Moth", now unchecked by the
        # moth's own item, a separator, "About the lantern", "Exit".
        tray = self.open_tray_menu()
        self.assertEqual(len(tray.items), 3, tray.items)
        self.assertEqual(tray.checked, [False, False, False])
        self.choose(1)
        self.assertTrue(harness.wait_until(lambda: all(close_to(c, BROWN) for c in self.colours_at(ANTENNA, BODY)),
                                           timeout=10), self.colours_at(ANTENNA, BODY))
        # Shown again from the lantern's menu, the moth's own item is checked.
        self.assertEqual(self.open_moth_menu().checked, [False, True, False, False])
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        self.end()

    def test_the_about_items_show_each_characters_about_box_and_ok_hides_it(self):
        # The menu, the About item's place in it and the box's title.
        cases = [(self.open_moth_menu, 3, "Moth について"), (self.open_tray_menu, 2, "Lantern について")]
        for open_menu, position, title in cases:
            with self.subTest(title=title):
                open_menu()
                self.choose(position)
                self.check_about_box(title)
        self.assertIsNone(self.p.poll())
        self.end()

    def check_about_box(self, title):
        def shown():
            return [w for w in harness.windows_titled(title) if w.visible]
        self.assertEqual(len(harness.wait_until(shown, timeout=10) or []), 1)
        _, children = harness.wintool("children", title)
        buttons = [c.split("\t") for c in children if c.split("\t")[-1] == "OK"]
        self.assertEqual(len(buttons), 1, children)
        _, client = harness.wintool("client", title)
        left, top, right, bottom = (int(v) for v in client[0].split(","))
        # The name, the version line, the website line and the copyright,
        # above the button's room.
        def lines():
            return text_lines(image_rows(self.shot(), (left, top, right, bottom - 49)), font_height(ABOUT_POINTS))
        self.assertTrue(harness.wait_until(lambda: len(lines()) == 4, timeout=10), lines())
        b = [int(v) for v in buttons[0][5].split(",")]
        self.mouse(((b[0] + b[2]) // 2, (b[1] + b[3]) // 2))
        subprocess.run(["xdotool", "click", "1"], check=True)
        self.assertTrue(harness.wait_until(lambda: not shown(), timeout=10))

    def test_the_exit_items_end_the_program_and_the_moth_saves_its_farewell(self):
        # The menu and the Exit item's place in it.
        cases = [(self.open_moth_menu, 4), (self.open_tray_menu, 3)]
        for run, (open_menu, position) in enumerate(cases):
            with self.subTest(menu=open_menu.__name__):
                if run > 0:
                    self.start_sample("sample-menu-exit-%d" % run)
                open_menu()
                self.choose(position)
                self.assertEqual(self.p.wait(30), 0)
                params = os.path.join(self.folder.path, "Params")
                self.assertEqual(harness.read_params(os.path.join(params, "Moth.param")), '{"farewells":1.000000}')
                self.assertEqual(harness.read_params(os.path.join(params, "MAIN_OBJECT.param")),
                                 '{"runs":1.000000}')


if __name__ == "__main__":
    unittest.main()
