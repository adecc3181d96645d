"""A balloon that a script makes while the program runs (CreateBalloon in a
click's code): it shows, its link answers a click, and the program still
ends normally and saves."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

import harness
from harness import MAIN_TITLE, OBJECT_TITLE

CHARACTER_SIZE = (96, 128)
BALLOON_SIZE = (220, 90)

# The balloon order's BalloonName names no balloon while the character loads
# (LoadValue gives 0, which the replacement empties), so "late" exists only
# once the click's code has made it.
TALKER = """<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = Initial
ObjectID = "talker"
ObjectName = "Talker"
PosX = 300
PosY = 300
FuncListStart = stand
</SET_CONFIG>
</FUNC_INITIAL_REG>

<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = stand
FuncNameMotion = "still"
PosX = obj.X
PosY = obj.Y
ListHitArea = "body"
ListHitEvent = "speak"
</SET_CONFIG>
</FUNC_ORDER_REG>

<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = still
ImageName = "lantern.png"
Width = 96
Height = 128
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 30, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>

<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = body
AreaType = RECT
PosX = 0
PosY = 0
Width = 96
Height = 128
</SET_CONFIG>
</FUNC_HIT_AREA_REG>

<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = speak
HitType = L_BUTTON_DOWN
MyHitArea = "body"
OnEvent = SaveValue("bal", "late") | CreateBalloon("late") | CallBalloon("late")
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>

<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = late
BalloonName = ReplaceStr(LoadValue("bal"), "0", "")
FuncNameMotion = "paper"
PosX = 120
PosY = 0
FlagFollowChara = 1
FuncNameTextStyle = "plain"
TextAreaWidth = 184
TextAreaHeight = 66
TextAreaPosX = 28
TextAreaPosY = 10
</SET_CONFIG>
<SET_TEXT>
Open(10, 20)
LinkText(SaveValue("clicked", 1) | CloseBalloon("late", 10, 20), "close me")
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>

<FUNC_TEXT_STYLE_REG>
<SET_CONFIG>
FuncName = plain
FontSize = 16
FontColor = "402810"
Speed = 60
</SET_CONFIG>
</FUNC_TEXT_STYLE_REG>

<FUNC_BALLOON_MOTION_REG>
<SET_CONFIG>
FuncName = paper
ImageName = "balloon.png"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 30, "", ""
</SET_PARAM>
</FUNC_BALLOON_MOTION_REG>
"""


class RuntimeBalloonTests(harness.WholeProgramTest):
    def shown(self, size):
        return [w for w in harness.windows_titled(OBJECT_TITLE)
                if w.visible and (w.rect[2] - w.rect[0], w.rect[3] - w.rect[1]) == size]

    def click(self, point):
        subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1])], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "click", "1"], check=True)

    def test_a_balloon_made_by_a_click_shows_its_link_which_closes_it(self):
        folder = harness.ProgramFolder("runtime-balloon")
        folder.add_main_character()
        folder.add_entry("Talker")
        talker = os.path.join(folder.data, "Talker")
        with open(os.path.join(talker, "talker.func"), "w", encoding="utf-8") as f:
            f.write(TALKER)
        for picture in ("lantern.png", "balloon.png"):
            shutil.copy(os.path.join(harness.SAMPLE_DATA, "MAIN_OBJECT", picture), talker)
        p = self.start(folder)
        characters = harness.wait_until(lambda: self.shown(CHARACTER_SIZE), timeout=30)
        self.assertEqual(len(characters or []), 1, [w.rect for w in harness.windows_titled(OBJECT_TITLE)])
        body = characters[0].rect
        self.assertEqual(self.shown(BALLOON_SIZE), [])
        self.click(((body[0] + body[2]) // 2, (body[1] + body[3]) // 2))

        balloons = harness.wait_until(lambda: self.shown(BALLOON_SIZE), timeout=20)
        self.assertEqual(len(balloons or []), 1, [w.rect for w in harness.windows_titled(OBJECT_TITLE)])
        balloon = balloons[0].rect
        self.assertEqual(balloon[:2], (body[0] + 120, body[1]))
        # The link is typed glyph by glyph: it is whole once two looks agree.
        seen = []
        with tempfile.TemporaryDirectory() as tmp:
            shot = os.path.join(tmp, "balloon.png")

            def typed():
                seen.append(harness.link_pixels(harness.screenshot(shot), balloon))
                return len(seen) > 1 and len(seen[-1]) > 40 and seen[-1] == seen[-2]
            self.assertTrue(harness.wait_until(typed, timeout=15, interval=0.5),
                            "the balloon shows no whole link (%s blue pixels)" % [len(s) for s in seen[-3:]])
            harness.screenshot(os.path.join(folder.path, "runtime-balloon.png"))
        self.click(harness.middle(seen[-1]))
        self.assertTrue(harness.wait_until(lambda: not self.shown(BALLOON_SIZE), timeout=10),
                        [w.rect for w in harness.windows_titled(OBJECT_TITLE) if w.visible])

        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)
        saved = harness.read_params(os.path.join(folder.path, "Params", "Talker.param"))
        self.assertEqual(saved, '{"bal":"late","clicked":1.000000}')


if __name__ == "__main__":
    unittest.main()
