"""A script error, or any other exception, while the characters load and
start ends the program through its "Error" box: only the characters loaded
by then are saved, and a half-built one keeps its file as it was."""
import unittest

from broken_sample import (EXHAUSTING, KEPT, LANTERN_LOADED, LANTERN_STARTED, MOTH_LOADED, BrokenSampleTest,
                           Case)

NOWHERE = "不正な値 'nowhere' が設定されています。"
TYPO = "変数'$typo'が見つかりません。"
OUT_OF_MEMORY = "メモリが足りません。"
# A line that opens no known record ends the file's records there.
STRAY = "<FUNC_\n<FUNC_FINAL_REG>"

CASES = [
    Case("main start list names no order", [("MAIN_OBJECT/main.func", "FuncListStart = glow", "FuncListStart = nowhere")],
         NOWHERE, KEPT, KEPT, running=False),
    Case("moth start list names no order", [("Moth/moth.func", "FuncListStart = hover", "FuncListStart = nowhere")],
         NOWHERE, LANTERN_LOADED, KEPT, running=False),
    Case("moth start list reads an unknown variable",
         [("Moth/moth.func", "FuncListStart = hover", "FuncListStart = hover * $typo")],
         TYPO, LANTERN_LOADED, KEPT, running=False),
    Case("stray line cuts off the main start order", [("MAIN_OBJECT/main.func", "<FUNC_FINAL_REG>", STRAY)],
         "不正な値 'glow' が設定されています。", KEPT, KEPT, running=False),
    Case("stray line cuts off the moth start order", [("Moth/moth.func", "<FUNC_FINAL_REG>", STRAY)],
         "不正な値 'hover' が設定されています。", LANTERN_LOADED, KEPT, running=False),
    Case("moth start code reads an unknown variable",
         [("Moth/moth.func", 'PlayOneShot("chirp.wav")', "PlayOneShot($typo)")],
         TYPO, LANTERN_STARTED, MOTH_LOADED, running=False),
    Case("moth start code runs out of memory",
         [("Moth/moth.func", 'PlayOneShot("chirp.wav")', 'PlayOneShot("chirp.wav")\n' + EXHAUSTING)],
         OUT_OF_MEMORY, LANTERN_STARTED, MOTH_LOADED, running=False),
]


class FatalErrorsAtStartTests(BrokenSampleTest):
    def test_each_broken_start_shows_the_box_and_saves_only_loaded_characters(self):
        self.run_cases(CASES)


if __name__ == "__main__":
    unittest.main()
