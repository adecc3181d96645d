"""A close of the main window or the end of the Windows session while the
"Error" box is up ends the program at once, as the box's OK would: the
values of every loaded character are written and the program exits with 0,
whether the error came from the frames (a click) or from the start."""
import os
import unittest

import harness
from broken_sample import (LANTERN_STARTED, MOTH_LOADED, SEEDED_TIME, WINGS, BrokenSampleTest, Case, click)
from harness import MAIN_TITLE

TYPO = "変数'$typo'が見つかりません。"
WM_QUERYENDSESSION = 0x11
WM_ENDSESSION = 0x16

CLICK_TYPO = ("Moth/moth.func", "FuncName = grab\n", 'FuncName = grab\nOnEvent = SaveValue("x", $typo)\n')
START_TYPO = ("Moth/moth.func", 'PlayOneShot("chirp.wav")', "PlayOneShot($typo)")


def close(test, params):
    harness.wintool("close", MAIN_TITLE)


def end_session(test, params):
    # The system may end the program as soon as the answers are in: the
    # values are on disk by then.
    harness.wintool("send", MAIN_TITLE, WM_QUERYENDSESSION, 0, 0)
    harness.wintool("send", MAIN_TITLE, WM_ENDSESSION, 1, 0)
    for name, path in params.items():
        test.assertGreater(os.path.getmtime(path), SEEDED_TIME, name)


CASES = [
    Case("close during the box of a click", [CLICK_TYPO], TYPO, LANTERN_STARTED, MOTH_LOADED,
         act=lambda: click(WINGS), ending=close),
    Case("session end during the box of a click", [CLICK_TYPO], TYPO, LANTERN_STARTED, MOTH_LOADED,
         act=lambda: click(WINGS), ending=end_session),
    Case("close during the box of the start", [START_TYPO], TYPO, LANTERN_STARTED, MOTH_LOADED, running=False,
         ending=close),
    Case("session end during the box of the start", [START_TYPO], TYPO, LANTERN_STARTED, MOTH_LOADED,
         running=False, ending=end_session),
]


class EndingWhileTheErrorBoxIsUpTests(BrokenSampleTest):
    def test_a_close_or_the_session_end_saves_and_ends_without_the_ok(self):
        self.run_cases(CASES)


if __name__ == "__main__":
    unittest.main()
