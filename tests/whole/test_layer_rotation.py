"""RotateImage turns an image layer of the running order and the
character is drawn again."""
import os
import subprocess
import tempfile
import unittest

import harness
from harness import MAIN_TITLE, OBJECT_TITLE

AT = (300, 200)
RED = (255, 0, 0)
BLUE = (0, 0, 255)

RECORDS = """<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = Initial
ObjectID = "turner"
PosX = %d
PosY = %d
FuncListStart = stand
</SET_CONFIG>
</FUNC_INITIAL_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = stand
FuncNameMotion = "body"
FuncNameImageLayer = "half"
PosX = obj.X
PosY = obj.Y
</SET_CONFIG>
<SET_CODE_LOOP>
%s
</SET_CODE_LOOP>
</FUNC_ORDER_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = body
ImageName = "halves.png"
Width = 64
Height = 64
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
<FUNC_IMAGE_LAYER_REG>
<SET_CONFIG>
FuncName = half
ImageName = "halves.png"
Width = 64
Height = 64
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_IMAGE_LAYER_REG>
"""


class LayerRotationTests(harness.WholeProgramTest):
    def left_half_colour(self, name, loop):
        folder = harness.ProgramFolder(name)
        folder.add_main_character()
        folder.add_entry("Turner")
        entry = os.path.join(folder.data, "Turner")
        # Red on the left, blue on the right: a half turn swaps them.
        subprocess.run(["convert", "-size", "32x64", "xc:#FF0000", "-size", "32x64", "xc:#0000FF", "+append",
                        "PNG32:" + os.path.join(entry, "halves.png")], check=True)
        with open(os.path.join(entry, "main.func"), "w", encoding="utf-8") as f:
            f.write(RECORDS % (AT[0], AT[1], loop))
        p = self.start(folder)
        shown = harness.wait_until(lambda: [w for w in harness.windows_titled(OBJECT_TITLE) if w.visible])
        self.assertEqual(len(shown), 1, [w.rect for w in harness.windows_titled(OBJECT_TITLE)])
        left, top = shown[0].rect[0], shown[0].rect[1]
        with tempfile.TemporaryDirectory() as tmp:
            def colour():
                return harness.pixel(harness.screenshot(os.path.join(tmp, "turn.png")), left + 8, top + 32)
            got = harness.wait_until(lambda: colour() in (RED, BLUE) and colour(), timeout=10)
            # Settled: a second look agrees.
            got = harness.wait_until(lambda: colour() == got and got, timeout=5)
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)
        return got

    def test_a_half_turn_about_the_layer_centre_swaps_its_halves(self):
        self.assertEqual(self.left_half_colour("rotation-none", "number $n = 0"), RED)
        self.assertEqual(self.left_half_colour("rotation-half", 'RotateImage("half", 32, 32, 180)'), BLUE)

    def test_a_name_that_is_no_image_layer_changes_nothing(self):
        self.assertEqual(self.left_half_colour("rotation-other", 'RotateImage("body", 32, 32, 180)'), RED)


if __name__ == "__main__":
    unittest.main()
