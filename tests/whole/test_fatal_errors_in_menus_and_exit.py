"""A script error in the code of a menu item, in the choice of the exit
order, in the final record or behind a balloon's link ends the program
through its "Error" box and saves every character's values."""
import time
import unittest

import harness
from broken_sample import (LANTERN_RECT, LANTERN_STARTED, LINK, MOTH_LOADED, BALLOON_SIZE, BrokenSampleTest, Case,
                           click, moth_menu, tray_menu)
from harness import OBJECT_TITLE

TYPO = "変数'$typo'が見つかりません。"
# Menu and link code is kept as written and only looked at when it runs.
NOWHERE_CALLED = "存在しない命令Nowhereが呼び出されています。"


def balloon_link():
    click(((LANTERN_RECT[0] + LANTERN_RECT[2]) // 2, (LANTERN_RECT[1] + LANTERN_RECT[3]) // 2))
    shown = harness.wait_until(lambda: [w for w in harness.windows_titled(OBJECT_TITLE)
                                        if w.visible and (w.rect[2] - w.rect[0], w.rect[3] - w.rect[1]) == BALLOON_SIZE])
    if not shown:
        raise AssertionError("the balloon did not come up")
    # The link shows once its line is typed.
    time.sleep(3)
    click(LINK)


CASES = [
    Case("moth menu item code",
         [("Moth/moth.func", '"Rest", Move(560, 200) | SetAlpha(0.5))', '"Rest", Nowhere())')],
         NOWHERE_CALLED, LANTERN_STARTED, MOTH_LOADED, act=moth_menu(1)),
    Case("tray menu item code",
         [("MAIN_OBJECT/main.func", '"About the lantern", ShowAboutDialog())', '"About the lantern", Nowhere())')],
         NOWHERE_CALLED, LANTERN_STARTED, MOTH_LOADED, act=tray_menu(2)),
    Case("exit list names no order", [("Moth/moth.func", "FuncListExit = farewell", "FuncListExit = nowhere")],
         "不正な値 'nowhere' が設定されています。", LANTERN_STARTED, MOTH_LOADED, act=tray_menu(3)),
    Case("final record code",
         [("Moth/moth.func", 'LoadValue("farewells") + 1', 'LoadValue("farewells") + $typo')],
         TYPO, LANTERN_STARTED, MOTH_LOADED, act=tray_menu(3)),
    Case("balloon link code",
         [("MAIN_OBJECT/balloon.func", 'LinkText(CloseBalloon("", 10, 20), "おやすみ")', 'LinkText(Nowhere(), "おやすみ")')],
         NOWHERE_CALLED, LANTERN_STARTED, MOTH_LOADED, act=balloon_link),
]


class FatalErrorsInMenusAndExitTests(BrokenSampleTest):
    def test_each_broken_menu_exit_or_link_shows_the_box_and_saves_every_character(self):
        self.run_cases(CASES)


if __name__ == "__main__":
    unittest.main()
