"""The moth shipped as one data package, "Moth.vrn", instead of its folder:
read as the folder would be, and, when the package is damaged or lies
about its entries, refused as the missing file would be (the program's own
message), never by a crash, a hang or memory the package cannot fill."""
import os
import re
import shutil
import unittest
import zlib

import harness
import package
from harness import OBJECT_TITLE
from package import Entry

MOTH = os.path.join(harness.SAMPLE_DATA, "Moth")
MOTH_RECT = (336, 236, 464, 364)
# What a hostile entry inflates to: far more than any entry of a package
# this small could be meant to hold.
BOMB_SIZE = 256 << 20


def password():
    if "LM_PACKAGE_PASSWORD" in os.environ:
        return os.environ["LM_PACKAGE_PASSWORD"]
    with open(os.path.join(harness.BUILD, "CMakeCache.txt"), encoding="utf-8") as f:
        return re.search(r"^LANTERNMOTH_PACKAGE_PASSWORD:STRING=(.*)$", f.read(), re.M).group(1)


def sample(name):
    with open(os.path.join(MOTH, name), "rb") as f:
        return f.read()


def bomb_stream():
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    zeros = bytes(1 << 20)
    return b"".join(c.compress(zeros) for _ in range(BOMB_SIZE >> 20)) + c.flush()


def moth_package(**changed):
    """The moth's three files as enciphered deflated entries, each record
    changed as asked (keyword: file name with "_" for ".")."""
    entries = []
    for name in ("moth.func", "moth.png", "chirp.wav"):
        fields = changed.get(name.replace(".", "_"), {})
        entries.append(Entry("Moth\\" + name, sample(name), **fields))
    return package.build(entries, password())


def peak_memory_kb(pid):
    """The most memory the process has held in RAM so far."""
    with open("/proc/%d/status" % pid) as f:
        return int(re.search(r"^VmHWM:\s+(\d+) kB", f.read(), re.M).group(1))


class PackageTests(harness.WholeProgramTest):
    def folder_with(self, name, bytes_of_package):
        folder = harness.ProgramFolder("packages-" + name)
        shutil.copytree(os.path.join(harness.SAMPLE_DATA, "MAIN_OBJECT"), os.path.join(folder.data, "MAIN_OBJECT"))
        with open(os.path.join(folder.data, "Moth.vrn"), "wb") as f:
            f.write(bytes_of_package)
        return folder

    def assert_moth_shows(self, name, bytes_of_package):
        p = self.start(self.folder_with(name, bytes_of_package))
        shown = harness.wait_until(lambda: [w for w in harness.windows_titled(OBJECT_TITLE)
                                            if w.visible and w.rect == MOTH_RECT], timeout=30)
        self.assertEqual(len(shown), 1, name)
        harness.wintool("close", harness.MAIN_TITLE)
        self.assertEqual(p.wait(30), 0, name)

    def assert_refused(self, name, bytes_of_package, message):
        p = self.start(self.folder_with(name, bytes_of_package))
        self.assertEqual(harness.message_box(60000, press=False), ("Error", message), name)
        peak = peak_memory_kb(p.pid)
        self.assertEqual(harness.message_box(5000), ("Error", message), name)
        self.assertEqual(p.wait(30), 0, name)
        self.assertEqual(harness.windows_titled(OBJECT_TITLE), [], name)
        return peak

    def test_the_moth_reads_from_its_package_whatever_sizes_its_directory_announces(self):
        self.assert_moth_shows("good", moth_package())
        self.assert_moth_shows("sizes", moth_package(moth_func={"original_size": 0},
                                                     moth_png={"original_size": 0xFFFFFFFF},
                                                     chirp_wav={"original_size": 0x80000000}))

    def test_entries_that_lie_or_end_early_are_missing_files(self):
        chirp = sample("chirp.wav")
        stream = package.encipher(package.deflate_raw(chirp), password())
        cases = {
            "stored-4g": {"stored_size": 0xFFFFFFFF},
            "offset-past-end": {"data_offset": 0x7FFFFFF0},
            "cut-short": {"stored": stream[:len(stream) // 2]},
            "wrong-crc": {"crc": zlib.crc32(chirp) ^ 1},
        }
        for name, fields in cases.items():
            self.assert_refused(name, moth_package(chirp_wav=fields), "chirp.wav が見つかりません。")

    def test_a_stream_that_inflates_past_reason_costs_no_memory(self):
        stream = bomb_stream()
        self.assertLess(len(stream), BOMB_SIZE // 500)
        cases = {
            # Announcing the size it really inflates to.
            "bomb-announced": {"stored": stream, "encryption": 0, "original_size": BOMB_SIZE},
            # Announcing the chirp's size, far less than it gives.
            "bomb-unannounced": {"stored": stream, "encryption": 0},
        }
        for name, fields in cases.items():
            peak = self.assert_refused(name, moth_package(chirp_wav=fields), "chirp.wav が見つかりません。")
            self.assertLess(peak * 1024, BOMB_SIZE // 2, name)

    def test_a_cut_package_is_a_missing_character(self):
        good = moth_package()
        for name, cut in (("half", good[:len(good) // 2]), ("footer", good[:-1])):
            self.assert_refused(name, cut, "Initial 関数が存在しません。")


if __name__ == "__main__":
    unittest.main()
