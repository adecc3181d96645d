"""The sample keeps values between runs: the lantern counts the runs and
shows the count by its size, and every character's ".param" file is read
at start and written back when the program ends."""
import os
import unittest

import harness
from harness import MAIN_TITLE

# The lantern's base point, the bottom centre of its 96 x 128 picture,
# stands at (200, 300) whatever its size.
BASE = (200, 300)


def lantern_rect(runs):
    """At every run one eighth smaller, whole again every fifth run."""
    scale = 1 - 0.125 * ((runs - 1) % 4)
    left, top = BASE[0] - 48 * scale, BASE[1] - 128 * scale
    return left, top, left + 96 * scale, top + 128 * scale


def near(rect, want):
    return rect is not None and all(abs(a - b) <= 1 for a, b in zip(rect, want))


def lantern():
    shown = [w for w in harness.windows_titled(MAIN_TITLE) if w.visible]
    return shown[0].rect if len(shown) == 1 else None


class SavedValueTests(harness.WholeProgramTest):
    def params(self, folder, name):
        return os.path.join(folder.path, "Params", name + ".param")

    def run_until_closed(self, folder, want_rect):
        p = self.start(folder)
        self.assertTrue(harness.wait_until(lambda: near(lantern(), want_rect), timeout=30),
                        (lantern(), want_rect))
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)

    def test_the_lantern_counts_three_runs_and_shows_the_count_by_its_size(self):
        folder = harness.ProgramFolder("sample-counter", harness.SAMPLE_DATA)
        for runs in (1, 2, 3):
            self.run_until_closed(folder, lantern_rect(runs))
            self.assertEqual(harness.read_params(self.params(folder, "MAIN_OBJECT")),
                             '{"runs":%d.000000}' % runs)

    def test_a_seeded_param_file_is_read_at_start_and_written_back_when_the_main_window_closes(self):
        folder = harness.ProgramFolder("sample-seeded", harness.SAMPLE_DATA)
        lantern_file, moth_file = self.params(folder, "MAIN_OBJECT"), self.params(folder, "Moth")
        harness.write_params(lantern_file, '{"note":"kept, with a comma","runs":6.000000}')
        # The first of two pieces of one name wins; the file written back
        # holds it alone.
        harness.write_params(moth_file, '{"farewells":2.000000,"farewells":9.000000,"mood":"calm"}')
        for path in (lantern_file, moth_file):
            os.utime(path, (946684800, 946684800))
        self.run_until_closed(folder, lantern_rect(7))
        self.assertEqual(harness.read_params(lantern_file), '{"note":"kept, with a comma","runs":7.000000}')
        self.assertEqual(harness.read_params(moth_file), '{"farewells":2.000000,"mood":"calm"}')
        # Written again, not only left in place.
        self.assertGreater(os.path.getmtime(moth_file), 946684800)


if __name__ == "__main__":
    unittest.main()
