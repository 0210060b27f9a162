"""The band that plays the tune and the jingles. Pitched instruments take (time, pitch)."""

from synth import decay, fade, hiss, hz, lowpass, mix, ring, saw, shaped, sine, wobble


def marimba(time, pitch):
    return ring(time + 0.45, pitch, [(1, 1, 1), (2, 0.12, 0.5), (4, 0.3, 0.25), (9.9, 0.05, 0.08)])


def bell(time, pitch):
    return ring(time + 0.5, pitch, [(1, 1, 1), (2.76, 0.25, 0.5), (5.4, 0.1, 0.25)])


def ukulele(time, pitch):
    return ring(time + 0.25, pitch, [(n, n**-1.3, n**-0.5) for n in range(1, 9)])


def bass(time, pitch):
    # The upper partials carry the line on small loudspeakers.
    partials = [(1, 1, 1), (2, 0.6, 0.8), (3, 0.35, 0.6), (4, 0.2, 0.4), (5, 0.1, 0.3)]
    return fade(ring(time + 0.45, pitch, partials), 0.006, 0.2)


def flute(time, pitch):
    partials = ((0, level, sine(time, wobble(time, pitch * n, 5, (0, 0.006))))
                for n, level in ((1, 1), (2, 0.25), (3, 0.1)))
    tone = mix(*partials, (0, 0.04, hiss(time, pitch * 2, 6)))
    return fade(shaped(tone, (1, 0.7)), 0.04, 0.09)


def brass(time, pitch):
    tone = saw(time, wobble(time, pitch, 6, (0, 0.008)))
    return fade(lowpass(tone, (1400, 3600, 2800, 2400, 1500), 1.2), 0.015, time / 3)


def drum(time, pitch):
    return decay(sine(time, (pitch * 2, pitch * 1.1, pitch, pitch * 0.9, pitch * 0.8)), 0.002)


def woodblock(time, pitch):
    return ring(time, pitch, [(1, 1, 1), (1.58, 0.5, 0.6), (2.7, 0.3, 0.4)])


def brush(time, pitch):
    return decay(hiss(time, pitch), 0.006)


def run(instrument, notes, step, length):
    """Plays the notes of a text such as "F4 A4 C5", one every `step` seconds."""
    return mix(*((i * step, 1, instrument(length, hz(note)))
                 for i, note in enumerate(notes.split())))
