"""Sounds of the interface and of results, in the tune's key of F major."""

from instruments import bell, brass, brush, drum, marimba, run, woodblock
from synth import decay, fade, hiss, hz, lowpass, mix, room, saw, shaped, sine, wobble


def effect_button():
    return mix((0, 1, decay(sine(0.13, (440, 760, 880, 900)), 0.003)),
               (0, 0.3, woodblock(0.04, 1400)))


def effect_combi():
    """Two parts click together and chime."""
    return mix((0, 0.8, woodblock(0.08, 700)), (0.09, 0.8, woodblock(0.08, 1050)),
               (0.2, 1, run(bell, "F5 C6 A6", 0.03, 0.2)))


def effect_pickup():
    return mix((0, 0.6, fade(sine(0.08, (350, 520, 1040)), 0.005, 0.02)),
               (0.06, 1, run(marimba, "C6 F6", 0.07, 0)))


def effect_use():
    """Something is set into its place."""
    return mix((0, 0.3, brush(0.07, 2500)), (0.02, 1, run(marimba, "C5 F4", 0.08, 0)),
               (0.1, 0.6, drum(0.14, 170)))


def effect_success():
    return room(mix((0, 0.6, run(brass, "A4 C5 D5 C5 E5", 0.12, 0.11)),
                    (0.66, 1, run(brass, "F3 A4 C5 F5", 0, 0.8)),
                    (0.66, 0.5, drum(0.3, 90)), (0.66, 0.2, brush(0.9, 6500)),
                    (0.72, 0.35, run(bell, "F6 A6 C7", 0.08, 0.3))))


def effect_failed():
    """A muted horn loses heart, and a tuba has the last word."""
    def wah(time, pitch, mute):
        return fade(lowpass(saw(time, pitch), mute, 3.5), 0.02, 0.08)

    sag = wobble(0.75, (hz("Ab3"), hz("Ab3"), hz("E3")), 7, (0, 0.04))
    return room(mix((0, 1, wah(0.24, hz("C4"), (450, 1600, 700))),
                    (0.27, 1, wah(0.24, hz("Db4"), (450, 1600, 700))),
                    (0.54, 1, wah(0.75, sag, wobble(0.75, (1200, 600), 7, 0.35))),
                    (1.4, 1, wah(0.22, hz("F2"), (900, 300)))))


def effect_Colours():
    """A rainbow: a rising shimmer of bells."""
    return room(mix((0, 1, run(bell, "F5 G5 A5 C6 D6 F6 G6 A6 C7 A6 D7 F7", 0.075, 0.35)),
                    (0, 0.1, shaped(hiss(1.4, (3000, 9000), 4), (0, 1, 0.5, 0)))), 0.3, 2)
