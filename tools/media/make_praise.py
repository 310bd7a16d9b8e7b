#!/usr/bin/python3
"""Synthesises the praise sound: a bright rising "ding-ding-ding-ding" of chime tones (C6, E6,
G6, C7), each with a soft attack and a ringing decay, spread a little from left to right.

The file is a plain RIFF/WAVE: a 16-byte PCM format chunk (2 channels, 22050 Hz, 16 bits)
and one data chunk of exactly 13921 frames; nothing else.
"""

import math
import pathlib
import struct

RATE = 22050
CHANNELS = 2
BITS = 16
FRAMES = 13921
PEAK = 0.45  # of full scale: a gentle level, well clear of clipping

OUTPUT = pathlib.Path(__file__).resolve().parent.parent.parent / "content" / "media" / "praise.wav"

# (start in seconds, fundamental in Hz, loudness, pan from 0 left to 1 right, decay per second)
CHIMES = [
    (0.000, 1046.50, 0.70, 0.30, 9.0),
    (0.085, 1318.51, 0.75, 0.42, 9.0),
    (0.170, 1567.98, 0.80, 0.58, 8.0),
    (0.255, 2093.00, 1.00, 0.70, 5.5),
]
# partials of a small struck bar: (frequency ratio, amplitude, extra decay per second)
PARTIALS = [(1.0, 1.0, 0.0), (2.0, 0.30, 8.0), (3.0, 0.12, 16.0), (4.16, 0.06, 24.0)]
ATTACK = 0.006  # seconds of raised-cosine onset: no click
FADE = 0.060  # seconds of fade at the very end, so the sound stops in silence


def chime_sample(age, frequency, decay):
    if age < 0:
        return 0.0
    onset = 0.5 - 0.5 * math.cos(math.pi * age / ATTACK) if age < ATTACK else 1.0
    value = sum(amplitude * math.exp(-(decay + extra) * age) * math.sin(2 * math.pi * frequency * ratio * age)
                for ratio, amplitude, extra in PARTIALS)
    return onset * value


def synthesise():
    left, right = [0.0] * FRAMES, [0.0] * FRAMES
    for start, frequency, loudness, pan, decay in CHIMES:
        gain_left, gain_right = math.cos(pan * math.pi / 2), math.sin(pan * math.pi / 2)
        for index in range(int(start * RATE), FRAMES):
            value = loudness * chime_sample(index / RATE - start, frequency, decay)
            left[index] += gain_left * value
            right[index] += gain_right * value
    fade_frames = int(FADE * RATE)
    for index in range(FRAMES - fade_frames, FRAMES):
        weight = (FRAMES - 1 - index) / fade_frames
        left[index] *= weight
        right[index] *= weight
    scale = PEAK / max(max(map(abs, left)), max(map(abs, right)))
    frames = bytearray()
    for l_value, r_value in zip(left, right):
        frames += struct.pack("<hh", round(l_value * scale * 32767), round(r_value * scale * 32767))
    return bytes(frames)


def wave_file(data):
    block_align = CHANNELS * BITS // 8
    fmt = struct.pack("<HHIIHH", 1, CHANNELS, RATE, RATE * block_align, block_align, BITS)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    data = synthesise()
    assert len(data) == FRAMES * CHANNELS * BITS // 8 == 55684
    OUTPUT.write_bytes(wave_file(data))
    print(f"{OUTPUT.name}: {FRAMES} frames, {len(data)} data bytes, {FRAMES / RATE:.3f} s")


if __name__ == "__main__":
    main()
