"""Blows, breakages, weather and machines."""

from random import uniform

from instruments import bell, brush, drum, run, woodblock
from synth import (decay, drift, drive, fade, highpass, hiss, lowpass, mix, noise, pulses, resonate,
                   ring, room, saw, shaped, sine, wobble)

GLASS = [(1, 1, 1), (1.51, 0.7, 0.8), (2.32, 0.6, 0.6), (3.17, 0.4, 0.4)]
TIN = [(1, 1, 1), (1.47, 0.8, 0.9), (2.09, 0.8, 0.7), (2.96, 0.6, 0.6), (4.3, 0.4, 0.4)]


def debris(count, time, piece):
    """Pieces that land ever more rarely and softly; `piece` makes the sound of one."""
    return mix(*((time * ((i + uniform(0, 1)) / count) ** 1.6,
                  uniform(0.5, 1) * (1 - 0.85 * i / count), piece()) for i in range(count)))


def punch(pitch):
    return drive(mix((0, 1, drum(0.18, pitch)), (0, 0.9, decay(hiss(0.1, pitch * 10, 0.7)))), 2.5)


def whoosh(time, pitch):
    return shaped(hiss(time, pitch, 3), (0, 0.5, 1, 0.3, 0))


def engine(time, firing, *body):
    """`firing` bangs a second through an exhaust with the resonances `body`."""
    bangs = pulses(time, shaped(drift(time, 40, 0.94, 1.06), firing))
    rasp = shaped(hiss(time, 1500), lowpass(bangs, 90))
    return drive(mix((0, 1, resonate(bangs, 4, *body)), (0, 0.25, rasp)), 2.5)


def horn(time, pitches, *body):
    reeds = mix(*((0, 1, saw(time, pitch)) for pitch in pitches))
    return fade(resonate(drive(reeds, 2), 3, *body), 0.01, 0.03)


def effect_Impact():
    return room(mix((0, 1, punch(85)), (0, 0.7, ring(0.65, 290, TIN)),
                    (0.12, 0.3, debris(5, 0.35, lambda: ring(0.15, uniform(600, 1100), TIN)))))


def effect_Attack():
    """A brawl: swings and punches."""
    blows = ((0, 130), (0.24, 170), (0.42, 110), (0.74, 190), (0.9, 145), (1.2, 95))
    return mix(*((at, 0.4, whoosh(0.12, (700, 2600))) for at, _ in blows),
               *((at + 0.1, 1, punch(pitch)) for at, pitch in blows))


def effect_BeatMouse():
    """A hollow bonk, then stars."""
    return mix((0, 1, woodblock(0.22, 480)), (0, 0.7, drum(0.15, 220)),
               (0.08, 0.35, fade(sine(0.13, (2200, 3200, 1900)), 0.01, 0.04)),
               (0.22, 0.25, run(bell, "A6 F6 A6 F6", 0.09, 0)))


def effect_fall():
    """A slide whistle down to a bump."""
    whistle = fade(sine(0.36, wobble(0.36, (1500, 950, 560, 320), 14, 0.015)), 0.02, 0.04)
    return mix((0, 0.45, whistle), (0.34, 1, punch(80)), (0.52, 0.4, drum(0.15, 120)))


def effect_GlassBroken():
    shards = debris(34, 0.75, lambda: ring(uniform(0.1, 0.35), uniform(2000, 5200), GLASS))
    return mix((0, 1, decay(highpass(noise(0.3), 2200))), (0, 0.6, ring(0.3, 1350, GLASS)),
               (0, 0.4, drum(0.07, 260)), (0.02, 0.9, shards))


def effect_PlantBreak():
    """A clay pot cracks and spills its earth."""
    shards = debris(14, 0.45, lambda: woodblock(uniform(0.05, 0.1), uniform(900, 2300)))
    return mix((0, 0.9, drum(0.14, 170)), (0, 1, decay(hiss(0.12, 2000))), (0.03, 0.9, shards),
               (0.05, 0.2, brush(0.6, 3500)))


def effect_StoneSmash():
    rubble = debris(30, 0.8, lambda: decay(hiss(uniform(0.03, 0.09), uniform(350, 1600), 4)))
    return room(mix((0, 1, punch(65)), (0, 1, decay(lowpass(noise(0.8), (3000, 500, 200, 120)))),
                    (0.08, 0.7, rubble)))


def effect_wind():
    gust = (320, 560, 900, 680, 1050, 620, 360)
    return shaped(mix((0, 1, hiss(2, gust, 16)), (0, 0.4, hiss(2, tuple(f * 1.6 for f in gust), 22)),
                      (0, 0.4, hiss(2, gust, 0.8))), (0, 0.6, 1, 0.7, 1, 0.4, 0))


def effect_light():
    """Lightning cracks and thunder rolls away."""
    crack = debris(12, 0.25, lambda: decay(hiss(0.12, uniform(1200, 3500), 0.6)))
    roll = shaped(lowpass(noise(2.6), (1300, 520, 380, 260, 160)), drift(2.6, 13, 0.25, 1))
    return room(mix((0, 0.9, crack), (0.04, 1, fade(drive(roll, 2), 0.04, 2.1))), 0.3, 2)


def effect_FastSound():
    return mix((0, 1, whoosh(0.38, (500, 1800, 4800, 2200))),
               (0.03, 0.25, fade(sine(0.3, (500, 900, 2600, 2900)), 0.1, 0.15)))


def effect_FlyFire():
    """A pop and a sputtering rocket."""
    flame = shaped(hiss(0.95, (400, 1100, 2400), 1.2), drift(0.95, 60, 0.3, 1))
    return mix((0, 0.8, drum(0.12, 190)), (0, 1, fade(flame, 0.05, 0.6)),
               (0.1, 0.18, fade(sine(0.85, (900, 1700, 2200)), 0.2, 0.5)),
               (0.1, 0.5, debris(16, 0.7, lambda: decay(hiss(0.012, 4500)))))


def effect_Stretch():
    """Rubber pulls taut and twangs."""
    pull = resonate(pulses(0.4, (35, 80, 210)), 9, (450, 1100), (1200, 2400))
    twang = lowpass(saw(0.9, wobble(0.9, (140, 210, 230), 13, (0.25, 0.05))),
                    wobble(0.9, (1600, 700), 13, 0.4), 4)
    return mix((0, 0.7, fade(pull, 0.05, 0.03)), (0.4, 1, decay(twang, 0.004)))


def effect_DrinkWater():
    """Three gulps, each a throat closing and a bubble rising."""
    def gulp(pitch):
        return mix((0, 0.7, drum(0.08, pitch * 0.6)), (0, 0.12, brush(0.15, 1600)),
                   (0.06, 1, decay(sine(0.17, (pitch, pitch * 2.2, pitch * 3)), 0.01)))

    return mix((0, 1, gulp(260)), (0.29, 1, gulp(290)), (0.58, 1, gulp(335)))


def effect_DoorOpen():
    """A latch and a creaking hinge."""
    slips = pulses(0.7, shaped(drift(0.7, 25, 0.85, 1.15), (28, 70, 190, 260, 120, 45)))
    return room(mix((0, 0.8, ring(0.06, 1100, TIN)), (0.08, 1, woodblock(0.09, 420)),
                    (0.18, 0.8, fade(resonate(slips, 18, 620, 1130, 1790, 2700), 0.06, 0.15))))


def effect_CarStart():
    """The starter turns, the engine catches and pulls away."""
    starter = lowpass(saw(0.5, wobble(0.5, (170, 210), 9, 0.22)), 1600, 2)
    return mix((0, 0.6, fade(shaped(starter, wobble(0.5, 1, 9, 0.7)), 0.02, 0.05)),
               (0.42, 1, fade(engine(1.3, (22, 75, 48, 58, 76, 90), 120, 270, 560), 0.03, 0.6)))


def effect_CarBrake():
    pitch = shaped(drift(0.75, 90, 0.96, 1.04), (1500, 1420, 1330, 1020))
    squeal = mix((0, 1, drive(sine(0.75, pitch), 1.5)), (0, 0.5, sine(0.75, shaped(pitch, 1.37))),
                 (0, 0.7, hiss(0.75, pitch, 3)), (0, 0.4, hiss(0.75, 250)))
    return fade(squeal, 0.04, 0.18)


def effect_Motor():
    """A scooter putters, revs and leaves."""
    return fade(engine(1.6, (16, 20, 62, 105, 80, 112, 128), 330, 820, 1700), 0.02, 0.7)


def effect_MotorHonk():
    beep = horn(0.13, [(600, 660, 660, 655)], 1900, 3000)
    return mix((0, 1, beep), (0.19, 1, beep))


def effect_CarHonk():
    return room(mix((0, 1, horn(0.16, [349, 440], 750, 1800)),
                    (0.23, 1, horn(0.5, [349, 440], 750, 1800))), 0.12)
