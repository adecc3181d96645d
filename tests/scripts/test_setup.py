"""scripts/setup.sh on caches of its own (LANTERNMOTH_CACHE), with a
stand-in for apt-get that serves Debian's source packages from the build's
own cache or fails as an unreachable archive does, and the build that finds
what setup made there."""
import glob
import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.environ.get("LM_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
CACHE = os.environ.get("LM_CACHE", os.path.expanduser("~/.cache/lanternmoth"))
SETUP = os.path.join(SOURCE, "scripts", "setup.sh")

STAND_IN = """#!/bin/sh
echo "$*" >> "{log}"
if [ "$1" = source ] && [ "{serve}" = yes ]; then
  package="${{3%/bookworm}}"
  sleep {delay}
  exec cp -r "{cache}/src/$package"-*/ .
fi
echo "E: the archive cannot be reached" >&2
exit 100
"""


class SetupTests(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="lanternmoth-setup-")
        self.cache = os.path.join(self.work, "cache")
        os.makedirs(self.cache)
        self.log = os.path.join(self.work, "apt-get.log")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def keep(self, *names):
        """Copies what setup built into the build's cache into this one."""
        for name in names:
            shutil.copytree(os.path.join(CACHE, name), os.path.join(self.cache, name))

    def env(self, serve, delay=0):
        bin_dir = os.path.join(self.work, "bin")
        os.makedirs(bin_dir, exist_ok=True)
        apt = os.path.join(bin_dir, "apt-get")
        with open(apt, "w") as f:
            f.write(STAND_IN.format(log=self.log, serve="yes" if serve else "no", cache=CACHE, delay=delay))
        os.chmod(apt, 0o755)
        env = dict(os.environ)
        env["PATH"] = bin_dir + ":" + env["PATH"]
        env["LANTERNMOTH_CACHE"] = self.cache
        return env

    def setup(self, serve):
        return subprocess.run([SETUP], env=self.env(serve), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=240, text=True)

    def apt_calls(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log) as f:
            return f.read().splitlines()

    def test_a_cached_machine_asks_the_archive_nothing(self):
        self.keep("libpng-i686", "libdeflate-i686")
        done = self.setup(serve=False)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(self.apt_calls(), [])

    def test_a_failed_fetch_says_which_package_could_not_be_fetched(self):
        self.keep("libpng-i686")
        done = self.setup(serve=False)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("could not fetch Debian's source package libdeflate/bookworm", done.stderr)
        self.assertNotIn("cannot access", done.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.cache, "libdeflate-i686")))
        # Nothing half fetched stays behind to be taken for the source.
        self.assertEqual(glob.glob(os.path.join(self.cache, "src", "libdeflate*")), [])

    def test_a_fetch_cut_short_is_fetched_again_and_built(self):
        self.keep("libpng-i686")
        cut = glob.glob(os.path.join(CACHE, "src", "libdeflate-*/"))[0]
        os.makedirs(os.path.join(self.cache, "src", os.path.basename(cut.rstrip("/")), "lib"))
        done = self.setup(serve=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.isfile(os.path.join(self.cache, "libdeflate-i686", "lib", "libdeflatestatic.lib")))
        self.assertTrue(os.path.isfile(os.path.join(self.cache, "libdeflate-i686", "include", "libdeflate.h")))
        self.assertEqual(self.apt_calls(), ["source -qq libdeflate/bookworm"])

    def test_setups_that_run_at_once_on_one_cache_all_succeed(self):
        self.keep("libpng-i686")
        env = self.env(serve=True, delay=0.5)
        runs = [subprocess.Popen([SETUP], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                for _ in range(3)]
        for run in runs:
            _, err = run.communicate(timeout=240)
            self.assertEqual(run.returncode, 0, err)
        self.assertTrue(os.path.isfile(os.path.join(self.cache, "libdeflate-i686", "lib", "libdeflatestatic.lib")))
        self.assertEqual(self.apt_calls(), ["source -qq libdeflate/bookworm"])

    def configure(self, home):
        env = dict(self.env(serve=False), HOME=home)
        return subprocess.run(["cmake", "-S", SOURCE, "-B", os.path.join(self.work, "build"), "-G", "Ninja",
                               "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(SOURCE, "cmake", "mingw-i686.cmake"),
                               "-DLANTERNMOTH_TESTS=OFF"], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=240, text=True)

    def test_the_build_takes_the_libraries_from_the_cache_setup_built_them_in(self):
        home = os.path.join(self.work, "home")
        os.makedirs(home)
        missing = self.configure(home)
        self.assertNotEqual(missing.returncode, 0)
        self.assertIn("scripts/setup.sh builds it", missing.stderr)
        shutil.rmtree(os.path.join(self.work, "build"))

        self.keep("libpng-i686", "libdeflate-i686")
        done = self.configure(home)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(os.path.join(self.work, "build", "CMakeCache.txt")) as f:
            settings = f.read()
        self.assertIn("LANTERNMOTH_DEFLATE_PREFIX:PATH=" + self.cache + "/libdeflate-i686\n", settings)
        self.assertIn("LANTERNMOTH_DEPS_PREFIX:PATH=" + self.cache + "/libpng-i686\n", settings)


if __name__ == "__main__":
    unittest.main()
