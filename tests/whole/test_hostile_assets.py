"""Pictures and cursors whose headers ask for more than their files hold: a
copy of the sample that names one stops with the program's own message
that the file cannot be found, instead of dying without a word."""
import os
import struct
import unittest

import harness


def tga_runs(width, height, packets):
    """A 32-bit run-length TGA of the given sides made of full repeat packets."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10, 0, 0, 0, 0, 0, width, height, 32, 0x08)
    footer = struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\x00"
    return header + b"\xff\x10\x20\x30\xff" * packets + footer


def chunk(name, payload):
    return name + struct.pack("<I", len(payload)) + payload + (b"\x00" if len(payload) % 2 else b"")


def cursor_file():
    """An 8 x 8 32-bit cursor file."""
    block = struct.pack("<IiiHHI20x", 40, 8, 16, 1, 32, 0) + b"\x40" * 256 + b"\x00" * 32
    return struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", 8, 8, 0, 0, 0, 0, len(block), 22) + block


def animated_cursor_with_a_frame_past_its_list():
    """Two frames, the first announcing 16 MB: a reader trusting it steps far
    past the file to find the second."""
    frame = cursor_file()
    anih = struct.pack("<9I", 36, 2, 2, 0, 0, 0, 0, 10, 1)
    frames = b"icon" + struct.pack("<I", 0xFFFFFF) + frame + chunk(b"icon", frame)
    body = b"ACON" + chunk(b"anih", anih) + chunk(b"LIST", b"fram" + frames)
    return b"RIFF" + struct.pack("<I", len(body)) + body


class HostileAssetTests(harness.WholeProgramTest):
    def stops_with_not_found(self, name, replace, data):
        folder = harness.ProgramFolder("hostile-" + name.replace(".", "-"), harness.SAMPLE_DATA)
        moth = os.path.join(folder.data, "Moth")
        with open(os.path.join(moth, name), "wb") as f:
            f.write(data)
        path = os.path.join(moth, "moth.func")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(replace(text))
        p = self.start(folder)
        self.assertEqual(harness.message_box(60000), ("Error", name + " が見つかりません。"))
        self.assertEqual(p.wait(30), 0)

    def names_image(self, name):
        return lambda text: text.replace('ImageName = "moth.png"', 'ImageName = "%s"' % name, 1)

    def test_a_run_length_tga_whose_size_passes_32_bits(self):
        # 65535 x 16385 x 4 bytes is 2^32 + 196604; packets enough for a
        # reader that counts 128 pixels a byte.
        self.stops_with_not_found("huge.tga", self.names_image("huge.tga"), tga_runs(65535, 16385, 8388992 // 5 + 1))

    def test_a_run_length_tga_larger_than_memory(self):
        self.stops_with_not_found("vast.tga", self.names_image("vast.tga"), tga_runs(20000, 20000, 660000))

    def test_an_animated_cursor_with_a_frame_past_its_list(self):
        name = "wait.ani"
        self.stops_with_not_found(name, lambda text: text.replace(
            'FuncName = hover\n', 'FuncName = hover\nCursorName = "%s"\n' % name, 1),
            animated_cursor_with_a_frame_past_its_list())


if __name__ == "__main__":
    unittest.main()
