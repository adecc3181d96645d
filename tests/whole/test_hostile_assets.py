"""Pictures and cursors whose headers ask for more than their files hold: a
copy of the sample that names one stops with the program's own message
that the file cannot be found, instead of dying without a word."""
import os
import struct
import unittest
import zlib

import harness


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


def animated_cursor_with_a_list_too_short_for_its_type():
    """A list of 3 bytes whose data and pad byte spell "fram", then a chunk
    holding a cursor of width 0, then the true frame list: a reader taking
    a list's type from behind its header finds its frames in that chunk."""
    broken = bytearray(cursor_file())
    broken[26:30] = struct.pack("<i", 0)
    anih = struct.pack("<9I", 36, 1, 1, 32, 32, 0, 0, 10, 1)
    body = (b"ACON" + chunk(b"anih", anih) + b"LIST" + struct.pack("<I", 3) + b"fram" + chunk(b"junk", bytes(broken))
            + chunk(b"LIST", b"fram" + chunk(b"icon", cursor_file())))
    return b"RIFF" + struct.pack("<I", len(body)) + body


def png_chunk(kind, payload):
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))


def png(width, height, depth=8, colour=6, interlace=0, idat=None, before=b""):
    """A PNG announcing the given header; its pixel data is a few zero rows
    unless given."""
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    if idat is None:
        idat = png_chunk(b"IDAT", zlib.compress(bytes(3 * (1 + min(width, 100000) * 8))))
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + before + idat + png_chunk(b"IEND", b"")


def cursor_with_a_png_image(width, height):
    block = png(width, height)
    return struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", 0, 0, 0, 0, 0, 0, len(block), 22) + block


def tga(width, height, depth, image_type, data, colour_map=b"", map_length=0, map_size=0):
    header = struct.pack("<BBBHHBHHHHBB", 0, 1 if colour_map else 0, image_type, 0, map_length, map_size, 0, 0,
                         width, height, depth, 0x08)
    return header + colour_map + data + struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\x00"


def tga_runs(width, height, packets):
    """A 32-bit run-length TGA of the given sides made of full repeat packets."""
    return tga(width, height, 32, 10, b"\xff\x10\x20\x30\xff" * packets)


def hostile_images():
    endless = bytearray(png_chunk(b"IDAT", zlib.compress(bytes(100))))
    endless[0:4] = struct.pack(">I", 0x7FFFFFF0)
    past_31_bits = bytearray(endless)
    past_31_bits[0:4] = struct.pack(">I", 0x80000010)
    bad_crc = bytearray(png(8, 8))
    bad_crc[29] ^= 0xFF
    return [
        ("wide.png", png(16384, 16384)),
        ("deep.png", png(16384, 16384, 16, 6, 1)),
        ("padded.png", png(16384, 16384, before=png_chunk(b"zzZz", bytes(1100000)))),
        ("endless.png", png(16384, 4096, 8, 0, idat=bytes(endless))),
        ("long.png", png(64, 64, idat=bytes(past_31_bits))),
        ("crc.png", bytes(bad_crc)),
        ("cut.png", png(64, 64, 8, 3, 1)[:60]),
        ("flat.tga", tga(65535, 65535, 32, 2, bytes(4096))),
        ("mapped.tga", tga(64, 64, 8, 9, b"\xff\x00" * 8, colour_map=bytes(12), map_length=60000, map_size=24)),
        ("short.tga", tga(64, 64, 16, 10, b"\xff\x01\x02\x7f\x01\x02\x03")),
    ]


def hostile_cursors():
    return [
        ("wrap.cur", cursor_with_a_png_image(65536, 16384)),
        ("cut.cur", cursor_with_a_png_image(32, 32)),
        ("narrow.cur", cursor_file()[:26] + struct.pack("<i", 0) + cursor_file()[30:]),
        ("short.ani", animated_cursor_with_a_list_too_short_for_its_type()),
    ]


class HostileAssetTests(harness.WholeProgramTest):
    def stops_with_not_found(self, name, edit, data):
        """Starts the sample with the file of that name and the moth's
        definitions edited (old, new) to name it."""
        folder = harness.ProgramFolder("hostile-" + name.replace(".", "-"), harness.SAMPLE_DATA)
        moth = os.path.join(folder.data, "Moth")
        with open(os.path.join(moth, name), "wb") as f:
            f.write(data)
        harness.replace_in_file(os.path.join(moth, "moth.func"), *edit)
        p = self.start(folder)
        try:
            self.assertEqual(harness.message_box(60000), ("Error", name + " が見つかりません。"))
            self.assertEqual(p.wait(30), 0)
        finally:
            # A program that ran on must not hold the next case off as a
            # second instance.
            self.tearDown()
            self.processes.clear()

    def names_image(self, name):
        return 'ImageName = "moth.png"', 'ImageName = "%s"' % name

    def test_a_run_length_tga_whose_size_passes_32_bits(self):
        # 65535 x 16385 x 4 bytes is 2^32 + 196604; packets enough for a
        # reader that counts 128 pixels a byte.
        self.stops_with_not_found("huge.tga", self.names_image("huge.tga"), tga_runs(65535, 16385, 8388992 // 5 + 1))

    def test_a_run_length_tga_larger_than_memory(self):
        self.stops_with_not_found("vast.tga", self.names_image("vast.tga"), tga_runs(20000, 20000, 660000))

    def test_images_whose_headers_mislead(self):
        for name, data in hostile_images():
            with self.subTest(name):
                self.stops_with_not_found(name, self.names_image(name), data)

    def test_cursors_the_system_would_misread(self):
        # A cursor file the program's own reader does not take, PNG images
        # among them, is missing; the system's reader would overrun its
        # buffer with the first, make a cursor of width 0 of the third and
        # divide by zero with the last.
        for name, data in hostile_cursors():
            with self.subTest(name):
                self.stops_with_not_found(name, self.names_cursor(name), data)

    def names_cursor(self, name):
        return 'FuncName = hover\n', 'FuncName = hover\nCursorName = "%s"\n' % name

    def test_an_animated_cursor_with_a_frame_past_its_list(self):
        name = "wait.ani"
        self.stops_with_not_found(name, self.names_cursor(name), animated_cursor_with_a_frame_past_its_list())


if __name__ == "__main__":
    unittest.main()
