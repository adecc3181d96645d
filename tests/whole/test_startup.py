"""Starting and ending the program: the single-instance checks and the close."""
import os
import subprocess
import threading
import time
import unittest

import harness
from harness import MAIN_TITLE, OBJECT_TITLE


class StartupTests(harness.WholeProgramTest):
    def test_one_entry_starts_and_closing_the_main_window_ends_with_code_0(self):
        folder = harness.ProgramFolder("startup-close")
        folder.add_main_character()
        p = self.start(folder)
        mains = harness.wait_until(lambda: harness.windows_titled(MAIN_TITLE))
        self.assertEqual(len(mains), 1)
        # Let frames run for a moment before asking the program to end.
        time.sleep(1)
        self.assertIsNone(p.poll())
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(20), 0)

    def test_second_instance_refuses_and_first_runs_on(self):
        folder = harness.ProgramFolder("startup-second")
        folder.add_main_character()
        first = self.start(folder)
        harness.wait_until(lambda: harness.windows_titled(MAIN_TITLE))
        second = self.start(folder)
        box = harness.message_box()
        self.assertEqual(box, ("エラー", "多重起動はできません"))
        self.assertEqual(second.wait(20), 0)
        self.assertIsNone(first.poll())
        self.assertEqual(len(harness.windows_titled(MAIN_TITLE)), 1)

    def test_two_instances_at_once_at_most_one_runs_and_neither_hangs(self):
        folder = harness.ProgramFolder("startup-together")
        folder.add_main_character()
        a, b = self.start(folder), self.start(folder)
        # Answer every refusal box that shows up while they settle.
        end = time.time() + 15
        while time.time() < end and (a.poll() is None and b.poll() is None):
            harness.message_box(timeout_ms=1000)
        time.sleep(2)
        while harness.message_box(timeout_ms=500):
            pass
        running = [p for p in (a, b) if p.poll() is None]
        self.assertLessEqual(len(running), 1)
        for p in (a, b):
            if p.poll() is not None:
                self.assertEqual(p.returncode, 0)

    def test_more_than_255_character_windows_refuse(self):
        folder = harness.ProgramFolder("startup-decoys")
        folder.add_main_character()
        decoys = subprocess.Popen(harness.wintool_command("decoys", 256, OBJECT_TITLE, 60000),
                                  env=harness.wine_env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            self.assertEqual(decoys.stdout.readline().strip(), b"ready")
            decoys.stdout.close()
            p = self.start(folder)
            box = harness.message_box()
            self.assertEqual(box, ("エラー", "キャラクターの起動数は255体までです"))
            self.assertEqual(p.wait(20), 0)
        finally:
            decoys.kill()
            decoys.wait()

    def test_empty_data_folder_fails_loading_the_main_character(self):
        # The main character loads before the folder test can run.
        folder = harness.ProgramFolder("startup-empty")
        p = self.start(folder)
        box = harness.message_box()
        self.assertEqual(box, ("Error", "Initial 関数が存在しません。"))
        self.assertEqual(p.wait(20), 0)
        self.assertEqual(harness.windows_titled(MAIN_TITLE), [])


if __name__ == "__main__":
    unittest.main()
