"""Data packages (".vrn") for the whole-program tests, written here apart
from the program's reader and the unit tests' writer: entry data, then the
directory of 40-byte records and their UTF-16 names, then the 20-byte footer."""
import struct
import zlib

CIPHER_HEADER = 12


def deflate_raw(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


def _crc_byte(crc, b):
    crc ^= b
    for _ in range(8):
        crc = (crc >> 1) ^ 0xEDB88320 if crc & 1 else crc >> 1
    return crc


class _Keys:
    def __init__(self):
        self.k0, self.k1, self.k2 = 0x12345678, 0x23456789, 0x34567890

    def update(self, b):
        self.k0 = _crc_byte(self.k0, b)
        self.k1 = ((self.k1 + (self.k0 & 0xFF)) * 134775813 + 1) & 0xFFFFFFFF
        self.k2 = _crc_byte(self.k2, self.k1 >> 24)


def encipher(plain, password):
    """The entry cipher: only as many bytes of the UTF-16LE password as it
    has units key it, each twice; the 12 header bytes are fed as stored and
    the keys advance with each enciphered byte."""
    keys = _Keys()
    for b in password.encode("utf-16-le")[:len(password)]:
        keys.update(b)
        keys.update(b)
    out = bytearray()
    for i in range(CIPHER_HEADER):
        b = (i * 37 + 11) & 0xFF
        out.append(b)
        keys.update(b)
    for p in plain:
        t = keys.k2 | 2
        s = p ^ (((t * (t ^ 1)) >> 8) & 0xFF)
        out.append(s)
        keys.update(s)
    return bytes(out)


class Entry:
    """One entry: data as the program should read it, and what the package
    holds for it (its deflate stream, enciphered when asked, unless stored
    is given). The record's fields can be set to anything."""

    def __init__(self, name, data, compression=8, encryption=8, stored=None, crc=None, original_size=None,
                 stored_size=None, data_offset=None):
        self.name, self.data = name, data
        self.compression, self.encryption = compression, encryption
        self.stored, self.crc, self.original_size = stored, crc, original_size
        self.stored_size, self.data_offset = stored_size, data_offset


def build(entries, password, entry_count=None, directory_offset=None):
    body = bytearray()
    records = bytearray()
    for e in entries:
        stored = e.stored
        if stored is None:
            stored = deflate_raw(e.data) if e.compression == 8 else e.data
            if e.encryption == 8:
                stored = encipher(stored, password)
        offset = len(body)
        body += stored
        name = e.name.encode("utf-16-le")
        records += b"VRNH" + struct.pack(
            "<6H6I", 20, 0, e.compression, e.encryption, 0, 0, 0,
            zlib.crc32(e.data) if e.crc is None else e.crc,
            len(stored) if e.stored_size is None else e.stored_size,
            len(e.data) if e.original_size is None else e.original_size,
            len(e.name), offset if e.data_offset is None else e.data_offset) + name
    directory = len(body)
    footer = b"VRNF" + struct.pack("<4I", 0, len(entries) if entry_count is None else entry_count, 0,
                                   directory if directory_offset is None else directory_offset)
    return bytes(body + records + footer)
