"""The settings tool started by a script: the engine test that starts it,
presses OK and reads the settings file back, run while it has the desktop
to itself."""
import os
import subprocess
import unittest

import harness

ENGINE_TESTS = os.path.join(harness.BUILD, "tests", "EngineTests.exe")
CASE = "PreferencesRoundTrip.DISABLED_OkWritesTheSettingsThatTheCodeReadsBack"


class SettingsRoundTripTests(unittest.TestCase):
    def test_ok_writes_the_settings_that_the_programs_end_reads_back(self):
        done = subprocess.run(["wine", ENGINE_TESTS, "--gtest_filter=" + CASE, "--gtest_also_run_disabled_tests"],
                              env=harness.wine_env(), stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=240)
        output = done.stdout.decode("utf-8", "replace")
        self.assertEqual(done.returncode, 0, output)
        self.assertIn("[  PASSED  ] 1 test", output)


if __name__ == "__main__":
    unittest.main()
