"""Brings sounds to an even loudness and writes them as files."""

import io
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from ..errors import CookError
from .synth import RATE

SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
_CEILING = 0.8


def level(sound, decibels, window):
    """Scales the loudest `window` seconds to that mean power, and rounds off any peak that would come near clipping."""
    power = np.cumsum(np.square(sound).reshape(len(sound), -1).mean(axis=1))
    count = min(int(window * RATE), len(sound) - 1)
    loudest = np.sqrt((power[count:] - power[:-count]).max() / count)
    return _CEILING * np.tanh(sound * 10 ** (decibels / 20) / loudest / _CEILING)


def trimmed(sound):
    """Without the near silence at its end."""
    size = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    return sound[:np.flatnonzero(size > size.max() / 1000)[-1] + 1]


def wav(sound):
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((sound.ndim, 2, RATE, 0, "NONE", ""))
        writer.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
    return file.getvalue()


def _run(where, *command):
    result = subprocess.run(command, capture_output=True, text=True)
    output = result.stdout + result.stderr
    # The score's reader only warns of a bar that does not add up.
    if result.returncode != 0 or "in line-char" in output:
        raise CookError(where, f"{command[0]}: {output.strip()}")


def mp3(sound, where):
    # Through files, so that the encoder can write the header that lets a decoder drop its padding.
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "in.wav"), Path(folder, "out.mp3")
        source.write_bytes(wav(sound))
        _run(where, "lame", "--quiet", "-V", "3", source, target)
        return target.read_bytes()


def perform(score, where):
    """A score in ABC notation as stereo samples."""
    with tempfile.TemporaryDirectory() as folder:
        text, midi, samples = Path(folder, "score.abc"), Path(folder, "score.mid"), Path(folder, "score.raw")
        text.write_text(score)
        _run(where, "abc2midi", text, "-o", midi)
        _run(where, "fluidsynth", "-niq", "-g", "0.3", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
             "-o", "synth.reverb.room-size=0.6", "-T", "raw", "-O", "float", "-F", samples, SOUNDFONT, midi)
        return trimmed(np.fromfile(samples, np.float32).reshape(-1, 2).astype(float))
