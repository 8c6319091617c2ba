"""The recipes of the sound effects. The cooker supplies `effect` and the blocks of tools/cook/audio/synth.py, and
brings every effect to the same loudness, less the decibels of `quieter`."""

STEEL = (1, 1.48, 2.09, 2.76, 3.62, 4.9, 6.3)
BELL = (1, 2, 3.01, 4.2, 5.4)
WOOD = (1, 2.57, 4.1)


def thud(seconds, hertz, seed=0):
    return mix((0, 1, struck(tone(seconds, (hertz * 1.9, hertz, hertz * 0.85, hertz * 0.8), (1, 0.3)))),
               (0, 0.4, struck(band(noise(seconds / 2, seed), hertz * 5, 1.5))))


def whoosh(seconds, hertz, seed=0):
    return swell(band(noise(seconds, seed), hertz, 0.7), seconds * 0.7, seconds * 0.3)


def clash(seconds, hertz, seed=0):
    return mix((0, 0.6, ring(seconds, hertz, STEEL)), (0, 0.3, ring(seconds, hertz * 1.013, STEEL)),
               (0, 0.8, struck(band(noise(0.09, seed), 4500, 1.3))), (0, 0.5, thud(0.12, 160, seed)))


def footstep(seed):
    return mix((0, 0.7, thud(0.13, 85 + seed % 5 * 6, seed)),
               (0.01, 0.35, struck(band(noise(0.11, seed), 1700, 1.2), attack=0.008)))


def horn(seconds, note):
    hertz = pitch(note)
    breath = saw(seconds, (hertz * 0.96, *[hertz] * 9), vibrato=0.004) + 0.5 * saw(seconds, hertz * 1.004)
    return swell(band(breath, (hertz * 1.5, hertz * 3.5, hertz * 3, hertz * 2), 1.3), 0.05, min(0.25, seconds / 2))


def chimes(notes, gap, seconds=0.6, body=BELL):
    return mix(*((index * gap, 1, ring(seconds, pitch(note), body)) for index, note in enumerate(notes.split())))


def blast(seconds, hertz, seed):
    return mix((0, 1, struck(band(noise(seconds, seed), (hertz * 14, hertz * 4, hertz * 2), 1.7))),
               (0, 0.9, thud(seconds * 0.6, hertz, seed)))


@effect("sfx/MOV_TYPE/FOOT.wav", quieter=6)
def walking():
    return loop(mix(*((step * 0.26, 1 - step % 2 * 0.25, footstep(step)) for step in range(4))), 1.04)


@effect("sfx/MOV_TYPE/TANK.wav", quieter=5)
def rolling_siege_engine():
    knocks = ((0.05 + turn * 0.15, 0.45, ring(0.09, 170 + turn % 3 * 35, WOOD)) for turn in range(7))
    creak = swell(band(saw(0.4, (38, 55, 44)), 1100, 0.4), 0.1, 0.2)
    return mix((0, 0.7, swell(band(noise(1.2, 3), 130, 1.2), 0.15, 0.3)), (0.35, 0.25, creak), *knocks)


@effect("sfx/ATK_TYPE/SWORD1.wav")
def sword_clash():
    return room(mix((0, 0.4, whoosh(0.14, (700, 2600), 1)), (0.12, 1, clash(0.5, 1240, 1))), 0.4, 0.2)


@effect("sfx/ATK_TYPE/SWORD2.wav")
def sword_parried_twice():
    return room(mix((0, 0.4, whoosh(0.1, (900, 3200), 2)), (0.08, 0.7, clash(0.25, 1720, 2)),
                    (0.21, 1, clash(0.45, 1480, 3))), 0.4, 0.2)


@effect("sfx/ATK_TYPE/SWORD3.wav")
def sword_on_shield():
    return room(mix((0, 0.5, whoosh(0.18, (450, 1700), 4)), (0.16, 0.7, clash(0.4, 780, 4)),
                    (0.16, 0.9, ring(0.2, 190, WOOD))), 0.4, 0.2)


@effect("sfx/ATK_TYPE/SPELL1.wav")
def spell():
    surge = swell(tone(0.35, (300, 1500), (1, 0.4, 0.3), vibrato=0.08, vibrato_rate=28), 0.2, 0.08)
    return room(mix((0, 0.5, surge), (0, 0.4, whoosh(0.35, (800, 6000), 5)), (0.3, 0.6, thud(0.25, 120)),
                    (0.3, 0.3, chimes("B6 F#6 D#7 B5", 0.04, 0.35))), 0.7, 0.45)


@effect("sfx/ATK_TYPE/ARROW1.wav")
def arrow():
    quiver = struck(tone(0.22, 210, (1, 0.5, 0.4), vibrato=0.15, vibrato_rate=34))
    return mix((0, 0.6, struck(band(saw(0.18, (190, 150)), (1500, 400), 1.2))),
               (0.03, 0.4, whoosh(0.22, (5200, 2400), 6)), (0.25, 1, ring(0.09, 330, WOOD)), (0.26, 0.3, quiver))


@effect("sfx/ATK_TYPE/OGRE1.wav")
def roar_and_club():
    throat = saw(0.5, (70, 105, 88, 58), vibrato=0.12, vibrato_rate=31) + 0.8 * noise(0.5, 7)
    roar = band(throat, (420, 720, 480), 0.6) + 0.5 * band(throat, (950, 1250, 900), 0.4) + band(throat, 140, 0.8)
    return room(mix((0, 0.55, swell(roar, 0.08, 0.2)), (0.36, 1, thud(0.35, 62, 7))), 0.5, 0.2)


@effect("sfx/ATK_TYPE/CANNON1.wav")
def cannon():
    return room(mix((0, 0.7, struck(noise(0.05, 8))), (0.004, 1, blast(0.7, 55, 8))), 1.0, 0.35)


@effect("sfx/DMG_TYPE/Explosion.wav", quieter=1)
def downfall():
    debris = ((0.16 + piece * 0.07, 0.16 - piece * 0.025, ring(0.12, 900 + piece * 530 % 1100, STEEL))
              for piece in range(5))
    return room(mix((0, 1, blast(0.55, 90, 9)), *debris), 0.5, 0.2)


@effect("sfx/UI/ShowTarget.wav", quieter=4)
def target():
    return mix((0, 0.4, whoosh(0.12, (1500, 5000), 10)), (0.09, 1, chimes("A5 A5", 0.09, 0.14, WOOD)))


@effect("sfx/UI/PowerUp.wav", quieter=2)
def power_up():
    rise = swell(tone(0.4, (260, 1050), (1, 0.3), vibrato=0.02, vibrato_rate=18), 0.2, 0.15)
    return room(mix((0, 0.4, rise), (0.05, 0.6, chimes("C5 E5 G5 C6 E6", 0.07, 0.45))), 0.6, 0.3)


@effect("sfx/UI/PowerDown.wav", quieter=2)
def power_down():
    fall = swell(tone(0.55, (520, 130), (1, 0, 0.35, 0, 0.15), vibrato=0.04, vibrato_rate=11), 0.03, 0.3)
    return room(mix((0, 0.5, fall), (0, 0.5, chimes("G5 Eb5 C5 F#4", 0.1, 0.35))), 0.5, 0.25)


@effect("sfx/UI/NoBonus.wav", quieter=4)
def no_bonus():
    return room(chimes("G4 G4", 0.14, 0.25, WOOD), 0.3, 0.15)


@effect("sfx/UI/MenuSelect.wav", quieter=7)
def click():
    return mix((0, 1, ring(0.08, 620, WOOD)), (0, 0.3, struck(band(noise(0.02, 11), 3200))),
               (0.035, 0.45, ring(0.07, 930, WOOD)))


@effect("sfx/UI/MenuOverOption.wav", quieter=12)
def hover():
    return ring(0.05, 1250, WOOD)


@effect("sfx/UI/CanAttack.wav", quieter=2)
def call_to_arms():
    return room(mix((0, 0.8, horn(0.16, "A3")), (0.16, 1, horn(0.55, "D4")), (0.16, 0.4, horn(0.55, "A4"))), 0.9, 0.35)


@effect("sfx/UI/UnderAttack.wav")
def alarm():
    drums = ((beat * 0.3, 0.8, thud(0.4, 66, beat)) for beat in range(5))
    return room(mix((0, 0.8, horn(0.55, "D3")), (0.6, 0.9, horn(0.95, "Eb3")), (0.6, 0.6, horn(0.95, "A3")), *drums),
                1.1, 0.35)


@effect("sfx/UI/StrategicCombat.wav", quieter=5)
def distant_battle():
    blows = ((start, 0.6, clash(0.3, 900 + index * 370 % 900, index))
             for index, start in enumerate((0.1, 0.28, 0.4, 0.66, 0.8, 1.05, 1.16, 1.45)))
    crowd = swell(band(noise(1.9, 12), (500, 800, 600, 750, 450), 0.6), 0.3, 0.7)
    return room(band(mix((0, 0.4, crowd), *blows), 1100, 2), 0.9, 0.5)


@effect("sfx/UI/Marching.wav", quieter=5)
def marching():
    boots = ((step * 0.36 + rank * 0.017, 0.4, footstep(step * 3 + rank)) for step in range(6) for rank in range(3))
    snare = ((beat * 0.09, 0.5 if beat % 4 == 0 else 0.25, struck(band(noise(0.13, beat), 2600, 1.4)))
             for beat in (0, 2, 3, 4, 8, 10, 11, 12, 14, 15, 16, 20))
    return room(swell(mix(*boots, *snare), 0.2, 0.3), 0.5, 0.25)


@effect("sfx/UI/Notification.wav", quieter=3)
def notification():
    return room(chimes("E6 B5", 0.16, 0.8), 0.6, 0.25)


@effect("sfx/UI/UnitTrained.wav", quieter=3)
def unit_trained():
    return room(mix((0, 0.5, clash(0.35, 1760, 13)), (0.1, 0.7, horn(0.1, "A4")), (0.21, 0.8, horn(0.3, "D5"))),
                0.6, 0.25)


@effect("sfx/UI/RewardAvailable.wav", quieter=3)
def reward():
    return room(chimes("D6 F#6 A6 B6 D7 A6 F#7", 0.06, 0.55), 0.9, 0.45)
