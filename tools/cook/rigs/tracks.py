"""Key frames: reading them, finding the pose between them, and adding tracks together."""

import math
import re
from dataclasses import astuple, replace

from .model import HIDDEN, Key, Pose, Track
from .syntax import Words, split

_EASINGS = {"linear": 0, "in": -1, "out": 1, "both": 2, "hold": None}
_KEY_OPTIONS = ("x", "y", "rot", "scale", "alpha", "tint", "flash", "ease", "look", "z", "play", "event")
_BAKING_STEP = 2


def read_easing(words, default):
    name = words.options.get("ease")
    if name is not None and name not in _EASINGS:
        raise words.line.error(f"ease={name} is none of: {' '.join(_EASINGS)}")
    return _EASINGS.get(name, default)


def _read_key(words, previous, ease, scale):
    words.allow(_KEY_OPTIONS, leading=1)
    if not re.fullmatch(r"\d+(\.\d+)?", words.plain[0]):
        raise words.line.error(f'a key starts with its frame number, not "{words.plain[0]}"')
    tint = words.options.get("tint", "#ffffff")
    if not re.fullmatch("#[0-9a-fA-F]{6}", tint):
        raise words.line.error(f"tint={tint}: expected #rrggbb")
    return Key(
        time=float(words.plain[0]),
        offset=Pose(words.number("x", 0) * scale, words.number("y", 0) * scale, words.number("rot", 0), *words.scale()),
        multipliers=(*(channel / 255 for channel in bytes.fromhex(tint[1:])), words.number("alpha", 1)),
        flash=words.number("flash", 0),
        ease=read_easing(words, ease),
        look=words.options.get("look", previous.look),
        z=words.number("z", previous.z),
        play=words.options.get("play"),
        event=words.options.get("event"))


def read_track(words, text, length, ease, scale):
    """`words` stand before the colon of the line, and `text` holds its keys."""
    words.allow(("delay", "passes", "ease"), leading=1)
    ease = read_easing(words, ease)
    keys = []
    for piece in split(text, "|") or ["0"]:
        key = _read_key(Words(piece, words.line), keys[-1] if keys else Key(), ease, scale)
        if key.time > length or (keys and key.time <= keys[-1].time):
            raise words.line.error(f"keys must rise from frame 0 to at most {length}")
        keys.append(key)
    if keys[0].time > 0:
        keys.insert(0, Key(ease=ease))
    return Track(keys, words.number("delay", 0), words.number("passes", 1))


def _eased(progress, ease):
    return {0: progress, 1: math.sin(progress * math.pi / 2), -1: 1 - math.cos(progress * math.pi / 2),
            2: (1 - math.cos(progress * math.pi)) / 2, None: 0}[ease]


def _segment(keys, time, movement):
    """The key in force at a time and the one that it moves towards, which is itself when nothing moves."""
    index = max(index for index, key in enumerate(keys) if key.time <= time)
    key = keys[index]
    if index + 1 < len(keys):
        return key, keys[index + 1]
    return key, replace(keys[0], time=movement.length) if movement.loop and index > 0 else key


def sample(keys, time, movement):
    """A key for the state of a track at any time."""
    start, end = _segment(keys, time, movement)
    if time == start.time:
        return start
    share = _eased((time - start.time) / (end.time - start.time), start.ease) if end.time > start.time else 0

    def mix(first, second):
        return tuple(a + (b - a) * share for a, b in zip(first, second))

    return replace(start, time=time, offset=Pose(*mix(astuple(start.offset), astuple(end.offset))),
                   multipliers=mix(start.multipliers, end.multipliers),
                   flash=start.flash + (end.flash - start.flash) * share, play=None, event=None)


def _added(first, second):
    labels = {name: getattr(second, name) for name in ("look", "z", "play", "event")
              if getattr(second, name) is not None}
    return replace(first, offset=first.offset.plus(second.offset), flash=max(first.flash, second.flash),
                   multipliers=tuple(a * b for a, b in zip(first.multipliers, second.multipliers)), **labels)


def combine(tracks, movement):
    """One track that does all that several do. Curves cannot be added, so they become short straight runs."""
    if len(tracks) == 1:
        return tracks[0]
    times = set()
    for track in tracks:
        for key in track.keys:
            _, end = _segment(track.keys, key.time, movement)
            times.add(key.time)
            if key.ease is None:
                times.add(max(key.time, end.time - 0.01))
            elif key.ease != 0:
                times.update(range(math.ceil(key.time), math.ceil(end.time), _BAKING_STEP))
    keys = []
    for time in sorted(times):
        key = Key(time)
        for track in tracks:
            key = _added(key, sample(track.keys, time, movement))
        keys.append(key)
    return Track(keys, max((track.delay for track in tracks), key=abs), max(track.passes for track in tracks))


def with_lead_out(keys, movement):
    """The game never moves towards a key that hides the bone, so a visible twin goes just before each such key."""
    result = []
    for key in keys:
        result.append(key)
        _, end = _segment(keys, key.time, movement)
        if end.look == HIDDEN and key.look != HIDDEN and key.ease is not None and end.time - key.time > 0.02:
            result.append(sample(keys, end.time - 0.01, movement))
    return result
