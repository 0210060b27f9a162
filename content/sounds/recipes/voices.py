"""Wordless people and animals: a buzzing source shaped by the resonances of a mouth."""

from instruments import drum
from synth import (decay, drift, drive, fade, highpass, hiss, lowpass, mix, noise, resonate, room,
                   saw, shaped, wobble)

# The first four formants of a man's vowels; "@" is the vowel of "huh", "m" a closed mouth.
VOWELS = {
    "a": (760, 1220, 2550, 3400),
    "e": (530, 1850, 2500, 3500),
    "i": (300, 2250, 2950, 3600),
    "o": (500, 860, 2450, 3300),
    "u": (320, 780, 2300, 3200),
    "@": (580, 1300, 2450, 3400),
    "m": (250, 1000, 2200, 3200),
}
FORMANT_Q = (5, 9, 14, 14)


def formants(vowels, throat):
    """One curve per formant. `throat` scales them: above 1 for a smaller speaker."""
    return [tuple(f * throat for f in track) for track in zip(*(VOWELS[v] for v in vowels))]


def say(time, vowels, pitch, throat=1, breath=0.08, growl=0, level=(0.8, 1, 0.9, 0.5)):
    """One syllable gliding through two or more `vowels`; `growl` (0 to 1) roughens it."""
    unsteady = shaped(drift(time, 70, 0.988 - growl / 12, 1.012 + growl / 12), pitch)
    buzz = shaped(saw(time, unsteady), wobble(time, 1, drift(time, 20, 28, 52), growl))
    sound = mix((0, 1, buzz), (0, breath, noise(time)))
    for track, q in zip(formants(vowels, throat), FORMANT_Q):
        sound = lowpass(sound, track, q)
    return fade(shaped(sound, level), min(0.025, time / 8), time / 4)


def whisper(time, vowels, level=(0, 1, 0.6, 0)):
    return shaped(lowpass(resonate(noise(time), 7, *formants(vowels, 1)), 3500), level)


def bark(time, pitch, throat):
    voice = say(time, "uaaou", (pitch * 0.7, pitch * 1.2, pitch, pitch * 0.55), throat, 0.7, 0.4,
                level=(0.7, 1, 0.5, 0.15))
    return drive(voice, 2.5)


def cluck(pitch):
    return say(0.075, "oau", (pitch * 1.15, pitch, pitch * 0.7), 1.6, 0.2, 0.3, (1, 0.7, 0.2))


def effect_Man():
    """A refusal: "uh-uh"."""
    return mix((0, 1, say(0.14, "@@", (165, 175))), (0.21, 0.9, say(0.24, "@@m", (140, 128, 108))))


def effect_ManSucces():
    """A cheer: "ya-hoo!"."""
    return mix((0, 1, say(0.2, "iaa", (180, 240, 250), 1.08)), (0.18, 0.2, whisper(0.1, "ou")),
               (0.25, 0.9, say(0.42, "ouu", (300, 410, 400, 370, 280), 1.08)))


def effect_ManCry():
    """A wail that breaks into sobs."""
    wail = say(0.6, "uaaaa", wobble(0.6, (250, 390, 370, 310), 8, 0.04), 1.1, growl=0.15)
    sobs = ((0.64 + i * 0.18, 0.8 - i * 0.15, say(0.15, "a@", (pitch, pitch * 0.8), 1.1, 0.5))
            for i, pitch in enumerate((330, 300, 260)))
    return mix((0, 1, wail), *sobs)


def effect_ManSurprise():
    """A gasp and a "huh?!"."""
    return mix((0, 0.35, whisper(0.12, "@a")),
               (0.09, 1, say(0.32, "@aae", (160, 180, 280, 440), 1.08)))


def effect_ManDisappoint():
    """A sinking "aww"."""
    return say(0.95, "aaoou", (205, 215, 160, 125, 105, 92), breath=0.2)


def effect_ManDrop():
    """A scream that recedes down a hole."""
    scream = say(0.85, "aaao", wobble(0.85, (480, 450, 340, 200), 9, 0.03), 1.12,
                 level=(1, 0.9, 0.4, 0.1))
    return room(mix((0, 1, scream), (0.85, 0.7, drum(0.2, 110))), 0.3, 1.5)


def effect_ManTrip():
    """A slipping shoe, a "whoa" and a bump."""
    return mix((0, 0.6, fade(hiss(0.12, (900, 3200), 14), 0.01, 0.03)),
               (0.07, 0.9, say(0.27, "uoau", (180, 320, 230))),
               (0.34, 1, drum(0.18, 130)), (0.48, 0.5, drum(0.14, 160)))


def effect_ManTired():
    """Three pants."""
    pant = mix((0, 1, whisper(0.22, "a@")), (0.05, 0.5, say(0.15, "a@", (160, 125), breath=0.9)),
               (0.24, 0.35, whisper(0.15, "ei")))
    return mix((0, 1, pant), (0.42, 0.9, pant), (0.86, 0.8, pant))


def effect_ManStairsTired():
    """A last wheeze, a groan and a collapse."""
    return mix((0, 0.4, whisper(0.25, "ei", (0, 0.6, 1, 0))),
               (0.27, 1, say(0.6, "e@@u", (170, 125, 90, 62), breath=0.6, growl=0.45)),
               (0.85, 0.9, drum(0.25, 100)))


def effect_bigmom():
    """A stout woman's scolding: "oi-oi-oi!"."""
    return mix((0, 0.9, say(0.18, "oai", (270, 350, 300), 1.12, growl=0.2)),
               (0.21, 0.9, say(0.18, "oai", (290, 380, 320), 1.12, growl=0.2)),
               (0.43, 1, say(0.5, "ooaii", wobble(0.5, (320, 450, 390, 250), 7, 0.03), 1.12)))


def effect_WomanAngry():
    """A "hmph" and a rising shriek."""
    return mix((0, 0.6, say(0.16, "mm", (380, 260), 1.2, 0.4)),
               (0.26, 1, say(0.6, "@eeaa", (300, 430, 540, 570, 380), 1.22, 0.3, 0.4)))


def effect_PorterAngry():
    """A growl and a gruff "hey!"."""
    return mix((0, 0.6, say(0.35, "m@@", (75, 90, 110), 0.88, 0.3, 0.9)),
               (0.33, 0.3, whisper(0.12, "ee")),
               (0.41, 1, drive(say(0.38, "eeei", (140, 190, 170, 105), 0.9, 0.3, 0.4), 2)))


def effect_PorterSmoke():
    """A lighter, a long draw and a contented sigh."""
    flint = decay(highpass(noise(0.06), 3000))
    return mix((0, 0.7, flint), (0.13, 0.8, flint),
               (0.25, 0.4, shaped(hiss(0.45, (1800, 3400), 3), (0, 0.6, 1, 0))),
               (0.8, 0.8, whisper(0.75, "aouu")),
               (0.82, 0.6, say(0.5, "aao", (125, 100, 85), 0.9, 0.9)))


def effect_ZombieAttack():
    """Two groans and a bite."""
    bite = mix((0, 1, decay(hiss(0.09, 1800))), (0, 0.8, drum(0.1, 150)))
    return room(mix((0, 1, drive(say(0.95, "uoaa@", (62, 95, 105, 70), 0.8, 0.6, 0.9), 2)),
                    (0.15, 0.5, say(0.8, "m@eau", (110, 150, 95), 0.9, 0.5, 0.7)),
                    (0.9, 1, bite), (1.06, 0.8, bite)))


def effect_Dog():
    return room(mix((0, 1, bark(0.17, 330, 1.05)), (0.27, 1, bark(0.2, 300, 1))), 0.12)


def effect_dogcry():
    """Yelps and a whine."""
    yelps = ((i * 0.18, 1, say(0.13, "iau", (pitch * 0.75, pitch * 1.2, pitch * 0.7), 1.5))
             for i, pitch in enumerate((950, 900, 820)))
    whine = say(0.5, "aeuu", wobble(0.5, (760, 940, 780, 540), 9, 0.02), 1.5)
    return mix(*yelps, (0.56, 0.7, whine))


def effect_Chicken():
    call = say(0.32, "oaae", (420, 690, 720, 700, 600), 1.6, growl=0.25)
    return mix((0, 0.8, cluck(380)), (0.16, 0.8, cluck(400)), (0.3, 0.8, cluck(370)),
               (0.5, 0.9, cluck(440)), (0.6, 1, call))


def effect_ChickenHurt():
    """Squawks and beating wings."""
    def squawk(time, pitch):
        return drive(say(time, "oaae", (pitch * 0.6, pitch, pitch, pitch * 0.7), 1.8, 0.3, 0.7), 2)

    wings = ((0.1 + i * 0.085, 0.6 - i * 0.04, decay(hiss(0.08, 700), 0.01)) for i in range(10))
    return mix((0, 1, squawk(0.36, 980)), (0.42, 0.8, squawk(0.13, 850)),
               (0.6, 0.7, squawk(0.17, 760)), *wings)


def effect_MouseMove():
    """Squeaks and scampering feet."""
    squeak = say(0.07, "ii", (2300, 3100, 2600), 1.3)
    feet = ((0.16 + i * 0.045, 0.6, decay(hiss(0.025, 1200 + i % 2 * 500, 4))) for i in range(9))
    return mix((0, 0.8, squeak), (0.11, 0.7, squeak), (0.5, 0.5, squeak), *feet)
