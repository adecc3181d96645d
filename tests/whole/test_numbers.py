"""Numbers in scripts, saved values and settings files: read to the nearest
double whatever their exponent, written so that they come back, and with
"." whatever the user's decimal mark."""
import os
import struct
import time
import unittest
import zlib

import harness
from harness import MAIN_TITLE

# A main character that reads its saved values when it is loaded and works
# out a few numbers in every frame, once the program runs in the user's
# locale.
MAIN = """<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = Initial
FuncListStart = work
</SET_CONFIG>
<SET_CODE_INIT>
SaveValue("hugeBack", LoadValue("huge") > 1e299)
SaveValue("signed", LoadValue("plus") + LoadValue("minusMinus"))
</SET_CODE_INIT>
</FUNC_INITIAL_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = work
FuncNameMotion = "dot"
PosX = 100
PosY = 100
</SET_CONFIG>
<SET_CODE_LOOP>
SaveValue("sum", 1 + "2.5")
SaveValue("spaced", 1 + "\u00a07")
SaveValue("fixed", ToFixed(3.7))
SaveValue("huge", 1e300)
SaveValue("small", 1e-300 * 1e301)
SetVariablesFromFile(GetObjectDirectory() + "\\\\settings.txt")
SaveValue("rate", ToNum($rate))
</SET_CODE_LOOP>
</FUNC_ORDER_REG>
<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = dot
ImageName = "dot.png"
Width = 1
Height = 1
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
"""


def dot_png():
    """One opaque white pixel."""
    def chunk(kind, payload):
        body = kind + payload
        return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"\x00\xff\xff\xff\xff"))
            + chunk(b"IEND", b""))

HUGE = "%.6f" % 1e300


class NumberTests(harness.WholeProgramTest):
    def folder(self, name):
        folder = harness.ProgramFolder(name)
        folder.add_entry("MAIN_OBJECT")
        entry = os.path.join(folder.data, "MAIN_OBJECT")
        with open(os.path.join(entry, "main.func"), "w", encoding="utf-8") as f:
            f.write(MAIN)
        with open(os.path.join(entry, "dot.png"), "wb") as f:
            f.write(dot_png())
        with open(os.path.join(entry, "settings.txt"), "w", encoding="utf-8") as f:
            f.write("$rate = 0.75 ## Rate\n")
        return folder

    def run_once(self, folder, **kw):
        p = self.start(folder, **kw)
        self.assertTrue(harness.wait_until(lambda: harness.windows_titled(MAIN_TITLE), timeout=30))
        time.sleep(1)
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)
        return harness.read_params(os.path.join(folder.path, "Params", "MAIN_OBJECT.param"))

    def values(self, text):
        """The saved values by name; a piece without ":" (the rest of a
        number cut at a comma) is kept under its own text."""
        self.assertIsNotNone(text)
        pieces = [piece.split(":", 1) if ":" in piece else [piece, None] for piece in text.strip("{}").split(",")]
        return {name.strip('"'): value for name, value in pieces}

    def test_numbers_keep_their_point_and_their_size_under_a_comma_locale(self):
        folder = self.folder("numbers-comma")
        harness.write_params(os.path.join(folder.path, "Params", "MAIN_OBJECT.param"),
                             '{"plus":+4,"minusMinus":--5}')
        text = self.run_once(folder, lang="de_DE.UTF-8", locale="de_DE.UTF-8")
        first = self.values(text)
        # A no-break space, a space in the Western code page this locale
        # brings, does not lead a number.
        want = {"sum": "3.500000", "spaced": "1.000000", "fixed": '"3.700000"', "rate": "0.750000", "huge": HUGE,
                "small": "10.000000", "signed": "9.000000", "plus": "4.000000", "minusMinus": "5.000000",
                "hugeBack": "false"}
        self.assertEqual(first, want, text)
        # Saved at the first run, read back at the second.
        text = self.run_once(folder, lang="de_DE.UTF-8", locale="de_DE.UTF-8")
        second = self.values(text)
        self.assertEqual(second.get("hugeBack"), "true", text)
        self.assertEqual(second.get("huge"), HUGE, text)


if __name__ == "__main__":
    unittest.main()
