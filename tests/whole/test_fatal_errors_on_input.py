"""A script error, or any other exception, in what the mouse sets off on a
character (clicks, right clicks, double clicks, strokes of the cursor, drag
and drop) ends the program through its "Error" box and saves every
character's values."""
import time
import unittest

from broken_sample import AWAY, EXHAUSTING, LANTERN_STARTED, MOTH_LOADED, WINGS, BrokenSampleTest, Case, click
from harness import xdotool

TYPO_CODE = 'OnEvent = SaveValue("x", $typo)'
TYPO = "変数'$typo'が見つかりません。"


def on_event(event, code=TYPO_CODE):
    """The moth's hit event of that name runs code when it fires."""
    return ("Moth/moth.func", "FuncName = %s\n" % event, "FuncName = %s\n%s\n" % (event, code))


# The first press arms the moth; only the second press of a double click
# fires the broken event.
DOUBLE_CLICK_EVENTS = """<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = first
HitType = L_BUTTON_DOWN
MyHitArea = "wings"
Condition = LoadValue("armed") == 0
OnEvent = SaveValue("armed", 1)
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>

<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = second
HitType = L_BUTTON_DOWN
MyHitArea = "wings"
Condition = LoadValue("armed") == 1
OnEvent = SaveValue("x", $typo)
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>

<FUNC_HIT_AREA_REG>"""

STROKE_EVENT = """<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = stroke
HitType = STROKE_CURSOR
MyHitArea = "wings"
OnEvent = SaveValue("x", $typo)
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>

<FUNC_HIT_AREA_REG>"""


def double_click():
    xdotool("mousemove", *WINGS)
    time.sleep(0.3)
    xdotool("click", "--repeat", 2, "--delay", 120, 1)


def stroke():
    # A hundred moves over the wings within thirty frames, each one seen
    # apart (moves waiting together in the queue would come as one). The
    # first second's frames catch up on the time the start took and run
    # back to back: the strokes wait for frames at their steady pace.
    time.sleep(2)
    moves = []
    for i in range(115):
        moves += ["mousemove", WINGS[0] - 30 + (i % 60), WINGS[1] + (i // 60) * 3, "sleep", 0.003]
    xdotool(*moves)


def drag_and_drop():
    xdotool("mousemove", *WINGS)
    time.sleep(0.3)
    xdotool("mousedown", 1)
    for step in range(1, 6):
        time.sleep(0.1)
        xdotool("mousemove", WINGS[0] + 10 * step, WINGS[1] + 5 * step)
    time.sleep(0.3)
    xdotool("mouseup", 1)


def drag_released_away():
    # Let go far away before the moth can follow: no window of the program
    # hears the release, the next frame finds the button up.
    xdotool("mousemove", *WINGS)
    time.sleep(0.3)
    xdotool("mousedown", 1, "mousemove", *AWAY, "mouseup", 1)


CASES = [
    Case("cursor strokes",
         [("Moth/moth.func", 'ListHitEvent = "grab", "menu"', 'ListHitEvent = "grab", "menu", "stroke"'),
          ("Moth/moth.func", "<FUNC_HIT_AREA_REG>", STROKE_EVENT)],
         TYPO, LANTERN_STARTED, MOTH_LOADED, act=stroke),
    Case("click", [on_event("grab")], TYPO, LANTERN_STARTED, MOTH_LOADED, act=lambda: click(WINGS)),
    Case("right click", [on_event("menu")], TYPO, LANTERN_STARTED, MOTH_LOADED, act=lambda: click(WINGS, 3)),
    Case("double click",
         [("Moth/moth.func", 'ListHitEvent = "grab", "menu"', 'ListHitEvent = "first", "second", "menu"'),
          ("Moth/moth.func", "<FUNC_HIT_AREA_REG>", DOUBLE_CLICK_EVENTS)],
         TYPO, LANTERN_STARTED, '{"armed":1.000000,"mood":"calm"}', act=double_click),
    Case("drag and drop", [on_event("poke")], TYPO, LANTERN_STARTED, MOTH_LOADED, act=drag_and_drop),
    Case("drag released away", [on_event("poke")], TYPO, LANTERN_STARTED, MOTH_LOADED, act=drag_released_away),
    Case("click runs out of memory", [on_event("grab", "OnEvent = " + EXHAUSTING)], "メモリが足りません。",
         LANTERN_STARTED, MOTH_LOADED, act=lambda: click(WINGS)),
]


class FatalErrorsOnInputTests(BrokenSampleTest):
    def test_each_broken_input_shows_the_box_and_saves_every_character(self):
        self.run_cases(CASES)


if __name__ == "__main__":
    unittest.main()
