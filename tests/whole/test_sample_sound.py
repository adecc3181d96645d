"""The moth's chirp: a sound of the sample's own that the moth plays once
when it wakes and on each right click. There is no audio device under
Wine, so the test proves what it can: the program finds and reads the
sound at start-up, and a copy of the sample whose chirp is broken stops
with the program's own message."""
import os
import unittest
import wave

import harness
from harness import MAIN_TITLE, OBJECT_TITLE

CHIRP = os.path.join(harness.SAMPLE_DATA, "Moth", "chirp.wav")


class SampleSoundTests(harness.WholeProgramTest):
    def test_the_chirp_is_a_short_pcm_sound(self):
        with wave.open(CHIRP, "rb") as w:
            self.assertEqual((w.getnchannels(), w.getsampwidth()), (1, 2))
            self.assertLess(w.getnframes() / w.getframerate(), 1.0)
            self.assertGreater(w.getnframes(), 0)

    def test_the_moth_starts_with_its_chirp_and_stops_without_a_readable_one(self):
        folder = harness.ProgramFolder("sample-sound", harness.SAMPLE_DATA)
        p = self.start(folder)
        self.assertTrue(harness.wait_until(lambda: [w for w in harness.windows_titled(OBJECT_TITLE) if w.visible],
                                           timeout=30))
        harness.wintool("close", MAIN_TITLE)
        self.assertEqual(p.wait(30), 0)

        broken = harness.ProgramFolder("sample-sound-broken", harness.SAMPLE_DATA)
        with open(os.path.join(broken.data, "Moth", "chirp.wav"), "wb") as f:
            f.write(b"RIFF\x04\x00\x00\x00WAVE")
        p = self.start(broken)
        self.assertEqual(harness.message_box(30000), ("Error", "chirp.wav が見つかりません。"))
        self.assertEqual(p.wait(30), 0)


if __name__ == "__main__":
    unittest.main()
