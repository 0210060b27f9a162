"""The background tune: 32 lightly swung bars in F major, A A B A.

A bar is a chord and eight quavers, each a note, "-" (hold) or "." (rest).
"""

from functools import cache
from random import uniform

from instruments import bass, bell, brush, drum, flute, marimba, run, ukulele, woodblock
from synth import add_into, hz, samples, shaped

BEAT = 60 / 112
SWING = 0.58  # The share of a beat that its first quaver takes.

THEME = [
    ("F",  "A4  .  C5 D5 C5  .   A4  F4"),
    ("Dm", ".   D5 .  F5 E5  D5  A4  -"),
    ("Gm", "Bb4 .  D5 E5 D5  .   Bb4 G4"),
    ("C7", ".   C5 .  E5 G5  -   -   ."),
    ("F",  "A5  .  F5 G5 A5  .   C5  ."),
    ("Bb", "D5  F5 .  D5 Bb4 -   .   D5"),
]
QUESTION = [
    ("Gm", "G5  .  F5 D5 .   Bb4 A4  Bb4"),
    ("C7", "G4  -  -  .  .   E4  F4  G4"),
]
ANSWER = [
    ("C7", "C5  .  E5 G5 .   Bb4 D5  E5"),
    ("F",  "F5  -  -  .  F4  .   .   ."),
]
BRIDGE = [
    ("Bb", "D5  -  -  F5 -   -   Bb4 C5"),
    ("C7", "E5  -  D5 -  C5  -   -   ."),
    ("Am", "C5  -  -  E5 -   -   A4  C5"),
    ("Dm", "F5  -  E5 -  D5  -   -   ."),
    ("Gm", "Bb4 -  D5 -  G5  -   -   F5"),
    ("Am", "E5  -  C5 -  A4  -   -   ."),
    ("G7", "B4  -  D5 F5 -   -   D5  B4"),
    ("C7", "C5  -  -  -  .   G4  Bb4 G4"),
]

# The bass's root and fifth, and the ukulele's strings.
CHORDS = {
    "F": ("F2", "C3", "A3 C4 F4"),
    "Dm": ("D3", "A2", "A3 D4 F4"),
    "Gm": ("G2", "D3", "Bb3 D4 G4"),
    "G7": ("G2", "D3", "B3 D4 F4"),
    "Am": ("A2", "E3", "A3 C4 E4"),
    "Bb": ("Bb2", "F2", "Bb3 D4 F4"),
    "C7": ("C3", "G2", "Bb3 E4 G4"),
}

# Bars, who plays the melody as (instrument, level, pitch ratio), and the quavers strummed.
SECTIONS = [
    (THEME + QUESTION, [(marimba, 0.6, 1)], (2, 6)),
    (THEME + ANSWER, [(marimba, 0.6, 1)], (2, 5, 6)),
    (BRIDGE, [(flute, 0.27, 1)], (0, 3, 6)),
    (THEME + ANSWER, [(marimba, 0.55, 1), (bell, 0.09, 2)], (2, 3, 6)),
]

# Drum, time, pitch, level, pan, and the quavers it plays on.
KIT = [
    (drum, 0.16, 62, 0.35, 0, (0, 4)),
    (brush, 0.14, 2400, 0.25, -0.15, (2, 6)),
    (brush, 0.06, 7000, 0.1, 0.45, range(8)),
]


def melody(text):
    """Yields (first quaver, quavers held, pitch) for each note of a bar."""
    marks = text.split()
    for start, mark in enumerate(marks):
        if mark not in "-.":
            end = next((i for i in range(start + 1, 8) if marks[i] != "-"), 8)
            yield start, end - start, hz(mark)


def onset(quaver):
    return (quaver // 2 + quaver % 2 * SWING) * BEAT


def score():
    """Yields (quaver, level, pan from -1 to 1, sound) for every note of the tune."""
    play = cache(lambda instrument, *arguments: instrument(*arguments))
    bars = [(bar, leads, strums) for section, leads, strums in SECTIONS for bar in section]
    for number, ((chord, text), leads, strums) in enumerate(bars):
        first = number * 8
        root, fifth, strings = CHORDS[chord]
        for start, held, pitch in melody(text):
            time = onset(start + held) - onset(start)
            for instrument, level, ratio in leads:
                yield first + start, level, 0.15, play(instrument, time, pitch * ratio)
        for quaver, note in [(0, root), (4, fifth)] + [(7, root)] * (number % 2):
            yield first + quaver, 0.3 if quaver == 7 else 0.5, 0, play(bass, BEAT, hz(note))
        for quaver in strums:
            yield first + quaver, 0.21, -0.4, play(run, ukulele, strings, 0.012, 0.25)
        for instrument, time, pitch, level, pan, quavers in KIT:
            for quaver in quavers:
                yield first + quaver, level, pan, play(instrument, time, pitch)
        if number % 8 == 7:  # A knock at the door closes each section.
            for quaver in (5, 6):
                yield first + quaver, 0.18, 0.4, play(woodblock, 0.09, hz("F5"))


def Bgm_Normal():
    """The left and right channels. What rings past the end sounds at the start, so it loops."""
    length = samples(sum(len(bars) for bars, _, _ in SECTIONS) * 4 * BEAT)
    left, right = [0.0] * length, [0.0] * length
    for quaver, level, pan, sound in score():
        # The loop is cut just ahead of the first beat, where the band is quiet.
        start = samples(onset(quaver) + 0.03)
        touch = level * uniform(0.85, 1)
        add_into(left, start, shaped(sound, touch * (1 - pan)))
        add_into(right, start, shaped(sound, touch * (1 + pan)))
    for track in (left, right):
        add_into(track, 0, track[length:])
        del track[length:]
    return [left, right]
