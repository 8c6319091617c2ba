"""The building blocks of the sound recipes. A sound is a mono numpy array at RATE; times are seconds."""

import numpy as np

RATE = 44100


def _times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def _contour(points, count):
    """A number stays put; a tuple glides through its values at even steps, as pitch is heard."""
    values = np.log(np.atleast_1d(points).astype(float))
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values))


def pitch(name):
    """The frequency of a note such as "A4" or "F#5"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#") - name.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(name[-1]) - 4)


def tone(seconds, hertz, harmonics=(1,), vibrato=0.0, vibrato_rate=6):
    time = _times(seconds)
    frequency = _contour(hertz, len(time)) * (1 + vibrato * np.sin(2 * np.pi * vibrato_rate * time))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(level * np.sin(order * phase) for order, level in enumerate(harmonics, 1))


def saw(seconds, hertz, **options):
    return tone(seconds, hertz, [1 / order for order in range(1, 25)], **options)


def noise(seconds, seed=0):
    return np.random.default_rng(seed).uniform(-1, 1, int(seconds * RATE))


def band(sound, hertz, octaves=1.0):
    """Keeps what lies around a frequency, which may glide. The result peaks at 1."""
    size, hop = 512, 128
    padded = np.pad(sound, size)
    starts = range(0, len(padded) - size, hop)
    window = np.hanning(size)
    bins = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 20))
    result = np.zeros_like(padded)
    for start, centre in zip(starts, _contour(hertz, len(starts))):
        gain = np.exp(-((bins - np.log2(centre)) / octaves) ** 2)
        result[start:start + size] += window * np.fft.irfft(np.fft.rfft(padded[start:start + size] * window) * gain)
    result = result[size:-size]
    return result / np.abs(result).max()


def struck(sound, attack=0.002):
    """A sharp start that dies away by the sound's end."""
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * np.exp(-6 * time / time[-1]) * (1 - time / time[-1]) ** 0.3


def swell(sound, attack, release):
    time = np.arange(len(sound)) / RATE
    return sound * np.clip(np.minimum(time / attack, (time[-1] - time) / release), 0, 1) ** 1.5


def mix(*layers):
    """Each layer is (start, level, sound)."""
    result = np.zeros(max(int(start * RATE) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        first = int(start * RATE)
        result[first:first + len(sound)] += level * sound
    return result


def ring(seconds, hertz, partials):
    """A struck body: its partials, as multiples of the pitch, are the quieter and shorter the higher they lie."""
    return mix(*((0, 0.75 ** index, struck(tone(seconds * 0.82 ** index, hertz * partial)))
                 for index, partial in enumerate(partials)))


def room(sound, seconds, wet):
    """Adds the echo of a room in which a sound takes that long to die."""
    echo = struck(band(noise(seconds, seed=99), (3500, 700), 2.2), attack=0.02)
    count = len(sound) + len(echo)
    tail = np.fft.irfft(np.fft.rfft(sound, count) * np.fft.rfft(echo, count), count) / np.linalg.norm(echo)
    return mix((0, 1, sound), (0, wet, tail))


def loop(sound, seconds):
    """Exactly that long, with whatever rings past the end laid over the start, so that it repeats without a seam."""
    count = round(seconds * RATE)
    padding = [(0, -len(sound) % count)] + [(0, 0)] * (sound.ndim - 1)
    return np.pad(sound, padding).reshape(-1, count, *sound.shape[1:]).sum(axis=0)
