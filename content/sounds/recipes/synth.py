"""Building blocks. A sound is a list of samples; times are seconds and pitches hertz.

A "curve" argument is a number, a tuple of evenly spaced values to glide through, or a list
with one value per sample.
"""

import random
from itertools import accumulate
from math import cos, exp, pi, sin, tan, tanh, tau
from operator import add

RATE = 44100


def samples(time):
    return round(time * RATE)


def hz(note):
    """The pitch of a note such as "A4", "Bb3" or "F#5"."""
    step = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (step - 9) / 12)


def curve(shape, count):
    if isinstance(shape, list):
        return shape
    if not isinstance(shape, tuple):
        return [shape] * count
    places = (divmod(i * (len(shape) - 1) / count, 1) for i in range(count))
    return [shape[int(k)] * (1 - part) + shape[int(k) + 1] * part for k, part in places]


def wobble(time, shape, speed, depth):
    """A curve that swings around `shape` by the fraction `depth`, `speed` times a second."""
    swing = shaped(sine(time, speed), depth)
    return [value * (1 + s) for value, s in zip(curve(shape, len(swing)), swing)]


def drift(time, speed, low, high):
    """A curve that wanders at random, turning `speed` times a second."""
    turns = tuple(random.uniform(low, high) for _ in range(int(time * speed) + 2))
    return curve(turns, samples(time))


# Sources


def cycles(time, pitch):
    return accumulate(f / RATE for f in curve(pitch, samples(time)))


def sine(time, pitch):
    return [sin(tau * phase) for phase in cycles(time, pitch)]


def saw(time, pitch):
    """A sawtooth whose jump is rounded over two samples, so that it does not alias."""
    steps = [f / RATE for f in curve(pitch, samples(time))]
    out = []
    for phase, step in zip(accumulate(steps), steps):
        phase %= 1
        rounding = max(0, 1 - phase / step) ** 2 - max(0, 1 - (1 - phase) / step) ** 2
        out.append(2 * phase - 1 + rounding)
    return out


def pulses(time, speed):
    """Single clicks, `speed` a second, to excite a resonance."""
    counts = [int(phase) for phase in cycles(time, speed)]
    return [float(now != before) for before, now in zip([-1] + counts, counts)]


def noise(time):
    return [random.uniform(-1, 1) for _ in range(samples(time))]


def ring(time, pitch, modes):
    """A struck object. Each mode is (pitch ratio, level, share of `time` that it rings)."""
    return mix(*((0, level, decay(sine(time * share, pitch * ratio)))
                 for ratio, level, share in modes if pitch * ratio < 16000))


# Filters


def two_pole(sound, pitch, q):
    """A state-variable filter that is stable under fast sweeps; yields (low, band) pairs."""
    first = second = 0
    for x, f in zip(sound, curve(pitch, len(sound))):
        g = tan(pi * f / RATE)
        band = (first + g * (x - second)) / (1 + g * (g + 1 / q))
        low = second + g * band
        first, second = 2 * band - first, 2 * low - second
        yield low, band / q


def lowpass(sound, pitch, q=0.707):
    return [low for low, _ in two_pole(sound, pitch, q)]


def bandpass(sound, pitch, q):
    return [band for _, band in two_pole(sound, pitch, q)]


def highpass(sound, pitch):
    return [x - low - band for x, (low, band) in zip(sound, two_pole(sound, pitch, 0.707))]


def resonate(sound, q, *pitches):
    """`sound` heard through a body with these resonances."""
    return mix(*((0, 1, bandpass(sound, pitch, q)) for pitch in pitches))


def hiss(time, pitch, q=1):
    """A band of noise around `pitch`."""
    return lowpass(bandpass(noise(time), pitch, q), 9000)


# Shaping and mixing


def shaped(sound, level):
    return [x * gain for x, gain in zip(sound, curve(level, len(sound)))]


def fade(sound, attack, release):
    out = list(sound)
    for first, direction, count in ((0, 1, samples(attack)), (-1, -1, samples(release))):
        for i in range(min(count, len(out))):
            out[first + direction * i] *= (1 - cos(pi * i / count)) / 2
    return out


def decay(sound, attack=0.001):
    """Dies away as a struck thing does, to silence at the end."""
    dying = [x * exp(-5 * i / len(sound)) for i, x in enumerate(sound)]
    return fade(dying, attack, len(sound) / RATE / 5)


def peak(sound):
    return max(map(abs, sound))


def drive(sound, amount):
    gain = amount / peak(sound)
    return [tanh(x * gain) for x in sound]


def add_into(track, start, sound):
    end = start + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], sound)


def mix(*layers):
    """Sums layers of (start time, peak level, sound)."""
    track = []
    for start, level, sound in layers:
        add_into(track, samples(start), shaped(sound, level / peak(sound)))
    return track


def room(sound, wet=0.2, size=1):
    """A handful of dull reflections."""
    dull = lowpass(sound, 3000)
    delays = (0.023, 0.037, 0.059, 0.083, 0.113, 0.151, 0.197)
    return mix((0, 1, sound), *((d * size, wet * 0.7**i, dull) for i, d in enumerate(delays)))
