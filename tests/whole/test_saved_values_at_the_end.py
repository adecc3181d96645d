"""What the program writes into its Params folder at the end of a run: a
refused second start writes nothing over the values of the instance that
runs, and a start clears the temporary files that a program ended in the
middle of a save left there."""
import os
import time
import unittest

import harness
from harness import MAIN_TITLE

OLD = 946684800
WM_QUERYENDSESSION = 0x11
WM_ENDSESSION = 0x16


class SavedValuesAtTheEndTests(harness.WholeProgramTest):
    def lantern_shown(self):
        return [w for w in harness.windows_titled(MAIN_TITLE) if w.visible]

    def test_a_refused_start_leaves_the_values_the_running_instance_saved(self):
        folder = harness.ProgramFolder("end-refused", harness.SAMPLE_DATA)
        lantern = os.path.join(folder.path, "Params", "MAIN_OBJECT.param")
        harness.write_params(lantern, '{"runs":6.000000}')
        first = self.start(folder)
        self.assertTrue(harness.wait_until(self.lantern_shown, timeout=30))
        # The second start has read the six runs when it refuses.
        second = self.start(folder)
        self.assertEqual(harness.message_box(press=False), ("エラー", "多重起動はできません"))
        # The refusing instance's main window is hidden: only the first one's
        # is closed, as a user would close it.
        harness.wintool("close-shown", MAIN_TITLE)
        self.assertEqual(first.wait(30), 0)
        self.assertEqual(harness.read_params(lantern), '{"runs":7.000000}')
        # Even the end of the session, while the box still waits, writes
        # nothing.
        harness.wintool("send", MAIN_TITLE, WM_QUERYENDSESSION, 0, 0)
        harness.wintool("send", MAIN_TITLE, WM_ENDSESSION, 1, 0)
        self.assertEqual(harness.read_params(lantern), '{"runs":7.000000}')
        self.assertEqual(harness.message_box(), ("エラー", "多重起動はできません"))
        self.assertEqual(second.wait(30), 0)
        self.assertEqual(harness.read_params(lantern), '{"runs":7.000000}')

    def test_a_start_clears_stale_temporary_files_of_a_save_and_keeps_the_rest(self):
        folder = harness.ProgramFolder("end-temporaries", harness.SAMPLE_DATA)
        params = os.path.join(folder.path, "Params")
        os.makedirs(params)
        # Left by saves that a kill ended an hour ago, and one of a save
        # that may still be under way; a file of the user's own stays.
        names = {"new1A2B.tmp": OLD, "newF.tmp": time.time() - 3600, "new77.tmp": None, "notes.txt": OLD}
        for name, when in names.items():
            path = os.path.join(params, name)
            with open(path, "wb") as f:
                f.write(b"\x01\x02half a save")
            if when is not None:
                os.utime(path, (when, when))
        p = self.start(folder)
        self.assertTrue(harness.wait_until(self.lantern_shown, timeout=30))
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)
        self.assertEqual(sorted(os.listdir(params)), ["MAIN_OBJECT.param", "new77.tmp", "notes.txt"])


if __name__ == "__main__":
    unittest.main()
