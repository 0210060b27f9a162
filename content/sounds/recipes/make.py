#!/usr/bin/env python3
"""Synthesises the game's sounds into the folder above this one, and checks their levels.

A recipe is a function named like its clip; the same recipe always gives the same file.
Needs Python 3.9 or later and the package "sox". The game's build uses the finished files only.
"""

import argparse
import random
import subprocess
import sys
from array import array
from itertools import accumulate
from math import log10, sqrt, tanh
from multiprocessing import Pool
from pathlib import Path

sys.dont_write_bytecode = True  # Keeps caches out of the content folder.

import jingles
import things
import tune
import voices
from synth import RATE, fade, highpass, peak, samples, shaped

MUSIC = tune.Bgm_Normal.__name__
EFFECTS = {name: recipe for module in (jingles, voices, things)
           for name, recipe in vars(module).items() if name.startswith("effect_")}

# Levels in decibels of full scale. The ceiling leaves room for effects that overlap.
EFFECT_LOUDNESS = -18
MUSIC_LOUDNESS = -24
TOLERANCE = 1.5
CEILING = -4
ENCODED_CEILING = -2
LARGEST_EDGE_STEP = -44

RAW = ["-t", "f32", "-r", str(RATE)]


def path(name):
    return Path(__file__).resolve().parent.parent / f"{name}.ogg"


def decibels(level):
    return 20 * log10(max(level, 1e-5))


def loudness(sound):
    """The RMS level of the loudest fifth of a second, less the deep bass that is hardly heard."""
    window = samples(0.2)
    energy = [0] * window + list(accumulate(x * x for x in highpass(sound, 120)))
    return decibels(sqrt(max(b - a for a, b in zip(energy, energy[window:])) / window))


def gain_to(target, channels):
    return 10 ** ((target - max(map(loudness, channels))) / 20)


def mastered(effect):
    """Brings an effect to the common loudness, with rounded peaks and silent ends."""
    ceiling = 10 ** (CEILING / 20)
    sound = fade(highpass(effect, 40), 0.001, 0.015)
    for _ in range(2):  # The second pass makes up for what rounding the peaks took.
        gain = gain_to(EFFECT_LOUDNESS, [sound]) / ceiling
        sound = [ceiling * tanh(x * gain) for x in sound]
    # The encoder smears a sharp attack backwards; the silence gives that somewhere to go.
    return [0.0] * samples(0.008) + sound


def make(name):
    random.seed(name)
    if name == MUSIC:
        channels = tune.Bgm_Normal()
        gain = gain_to(MUSIC_LOUDNESS, channels)
        channels = [shaped(channel, gain) for channel in channels]
    else:
        channels = [mastered(EFFECTS[name]())]
    data = array("f", (x for frame in zip(*channels) for x in frame))
    # -R fixes the stream's serial number, which is otherwise random.
    subprocess.run(["sox", "-R", *RAW, "-c", str(len(channels)), "-",
                    "-C", "3", "--comment", "", path(name)], input=data.tobytes(), check=True)


def check(name):
    """Measures the encoded file; returns its line of the table and whether all is well."""
    count, target = (2, MUSIC_LOUDNESS) if name == MUSIC else (1, EFFECT_LOUDNESS)
    data = array("f", subprocess.check_output(["sox", path(name), *RAW, "-c", str(count), "-"]))
    channels = [data[i::count] for i in range(count)]
    top, loud = decibels(peak(data)), max(map(loudness, channels))
    rms = decibels(sqrt(sum(x * x for x in data) / len(data)))
    # The music's end meets its own start; an effect's ends meet silence.
    edge = decibels(max(abs(c[0] - c[-1]) if name == MUSIC else peak((c[0], c[-1]))
                        for c in channels))
    limits = {"peak": top <= ENCODED_CEILING, "loudness": abs(loud - target) <= TOLERANCE,
              "edge": edge <= LARGEST_EDGE_STEP}
    faults = "".join(f"  BAD {what}" for what, kept in limits.items() if not kept)
    figures = (len(channels[0]) / RATE, top, rms, loud, edge)
    return f"{name:22}" + "".join(f"{x:9.2f}" for x in figures) + faults, not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="only measure the existing files")
    parser.add_argument("clips", nargs="*", default=[MUSIC, *EFFECTS], help="default: all")
    options = parser.parse_args()
    if unknown := set(options.clips) - {MUSIC, *EFFECTS}:
        parser.error(f"no recipe for {', '.join(sorted(unknown))}")
    with Pool(4) as pool:
        if not options.check:
            pool.map(make, options.clips, chunksize=1)
        lines, passed = zip(*pool.map(check, options.clips, chunksize=1))
    titles = ("seconds", "peak dB", "RMS dB", "loud dB", "edge dB")
    print(f"{'clip':22}" + "".join(f"{title:>9}" for title in titles), *lines, sep="\n")
    return 0 if all(passed) else 1


if __name__ == "__main__":
    sys.exit(main())
