"""The script clock runs: a time of day read at start and one read seconds
later from the order's code loop differ by the time that passed."""
import os
import subprocess
import time
import unittest

import harness
from harness import MAIN_TITLE

RECORDS = """<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = Initial
PosX = 100
PosY = 100
FuncListStart = tick
</SET_CONFIG>
<SET_CODE_INIT>
SaveValue("start", Hour() * 3600 + Minute() * 60 + Second())
</SET_CODE_INIT>
</FUNC_INITIAL_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = tick
FuncNameMotion = "dot"
PosX = obj.X
PosY = obj.Y
</SET_CONFIG>
<SET_CODE_LOOP>
SaveValue("now", Hour() * 3600 + Minute() * 60 + Second())
</SET_CODE_LOOP>
</FUNC_ORDER_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = dot
ImageName = "dot.png"
Width = 8
Height = 8
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 30, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
"""

WAIT = 4.0


class ClockTests(harness.WholeProgramTest):
    def test_the_time_of_day_moves_on_while_the_program_runs(self):
        folder = harness.ProgramFolder("clock")
        folder.add_entry("MAIN_OBJECT")
        entry = os.path.join(folder.data, "MAIN_OBJECT")
        subprocess.run(["convert", "-size", "8x8", "xc:#FF0000", "PNG32:" + os.path.join(entry, "dot.png")], check=True)
        with open(os.path.join(entry, "main.func"), "w", encoding="utf-8") as f:
            f.write(RECORDS)
        began = time.time()
        p = self.start(folder)
        self.assertTrue(harness.wait_until(lambda: harness.windows_titled(MAIN_TITLE), timeout=30))
        time.sleep(WAIT)
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)
        elapsed = time.time() - began

        text = harness.read_params(os.path.join(folder.path, "Params", "MAIN_OBJECT.param"))
        self.assertIsNotNone(text)
        values = harness.saved_numbers(text)
        # Across midnight the second count starts again at 0.
        passed = (values["now"] - values["start"]) % 86400
        self.assertGreaterEqual(passed, WAIT - 1, text)
        self.assertLessEqual(passed, elapsed + 1, text)


if __name__ == "__main__":
    unittest.main()
