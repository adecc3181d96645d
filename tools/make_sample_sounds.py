#!/usr/bin/env python3
"""Makes the sample characters' sounds as PCM WAV files.

Usage: make_sample_sounds.py DATA_FOLDER

Moth/chirp.wav: a short rising chirp, a quarter of a second, 22050 Hz,
16-bit mono, fading in and out so that it starts and ends without a click.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def chirp(seconds=0.25, start_hz=1400.0, end_hz=2600.0, volume=0.4):
    count = int(RATE * seconds)
    phase = 0.0
    samples = []
    for i in range(count):
        t = i / count
        phase += 2 * math.pi * (start_hz + (end_hz - start_hz) * t) / RATE
        envelope = math.sin(math.pi * t)
        samples.append(int(32767 * volume * envelope * math.sin(phase)))
    return samples


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main():
    write_wav(os.path.join(sys.argv[1], "Moth", "chirp.wav"), chirp())


if __name__ == "__main__":
    main()
