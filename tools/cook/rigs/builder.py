"""Builds one armature from its own lines and those of the kinds that it is like."""

from dataclasses import dataclass, field
from fnmatch import fnmatchcase

from .looks import PAINT, read_look
from .model import BLANK, HIDDEN, Armature, Bone, Key, Movement, Pose, Track
from .syntax import Words, expand, head_and_tail
from .tracks import combine, read_easing, read_track

_BONE_OPTIONS = ("parent", "at", "rot", "scale", "z", "before", "after", "box", *PAINT)
_FIRST_LOOK = "first"


@dataclass
class _BoneLines:
    words: Words
    looks: dict = field(default_factory=dict)  # name -> (text, line)
    hidden: bool = False


@dataclass
class _MoveLines:
    words: Words
    tracks: list  # (words, keys' text)


class ArmatureBuilder:
    """Collects `bone` and `move` lines, later ones amending earlier ones, and then makes the armature."""

    def __init__(self, name, words):
        self._name = name
        self._scale = words.number("scale", 1)
        self._paint = {key: value for key, value in words.options.items() if key in PAINT}
        self._bones = {}
        self._moves = {}

    def add(self, line, scope):
        words, tail = head_and_tail(line)
        children = [head_and_tail(child) for child, _ in expand(line.children, scope)]
        if words.plain[:1] == ["bone"]:
            words.allow(_BONE_OPTIONS, ("hidden",), leading=2)
            for name in words.plain[1].split(","):
                self._add_bone(name, words, tail, children)
        elif words.plain[:1] == ["move"]:
            words.allow(("frames", "blend", "ease", "like"), ("loop",), leading=2)
            for name in words.plain[1].split(","):
                self._add_move(name, words, children)
        else:
            raise line.error("expected bone, move, let, for or if")

    def build(self):
        bones = self._build_bones()
        return Armature(self._name, bones, {name: self._build_move(move, bones) for name, move in self._moves.items()})

    def _add_bone(self, name, words, look, children):
        bone = self._bones.setdefault(name, _BoneLines(Words("", words.line)))
        bone.words.line = words.line
        bone.words.options.update(words.options)
        bone.hidden |= "hidden" in words.plain[2:]
        if look:
            bone.looks = {} if look == HIDDEN else {_FIRST_LOOK: (look, words.line)}
        for child, text in children:
            child.allow((), leading=2)
            if child.plain[0] != "look" or not text:
                raise child.line.error("expected look NAME: parts")
            bone.looks[child.plain[1]] = (text, child.line)
        for side, shift in (("before", 0), ("after", 1)):
            if anchor := words.options.get(side):
                order = [other for other in self._bones if other != name]
                if anchor not in order:
                    raise words.line.error(f"there is no bone {anchor}")
                order.insert(order.index(anchor) + shift, name)
                self._bones = {other: self._bones[other] for other in order}

    def _add_move(self, name, words, tracks):
        move = _MoveLines(Words("", words.line), [])
        if model := words.options.get("like"):
            if model not in self._moves:
                raise words.line.error(f"there is no movement {model} yet")
            move.words.options.update(self._moves[model].words.options)
            move.words.plain += self._moves[model].words.plain
            move.tracks += self._moves[model].tracks
        move.words.options.update(words.options)
        move.words.plain += words.plain[2:]
        move.tracks += tracks
        self._moves[name] = move

    def _ancestry(self, name):
        chain = [name]
        while parent := self._bones[chain[-1]].words.options.get("parent"):
            if parent not in self._bones or parent in chain:
                raise self._bones[chain[-1]].words.line.error(f"parent={parent} is no bone, or descends from this one")
            chain.append(parent)
        return chain

    def _build_bones(self):
        """A bone that shows nothing and carries nothing is left out: kinds offer more bones than one figure needs."""
        needed = {ancestor for name, bone in self._bones.items() if bone.looks for ancestor in self._ancestry(name)}
        bones = {}
        for order, (name, bone) in enumerate(self._bones.items()):
            if name in needed:
                words = bone.words
                paint = self._paint | {key: value for key, value in words.options.items() if key in PAINT}
                looks = {look: read_look(text, line, paint, self._scale, words.numbers("box", 4))
                         for look, (text, line) in bone.looks.items()}
                x, y = words.numbers("at", 2, (0, 0))
                rest = Pose(x * self._scale, y * self._scale, words.number("rot", 0), *words.scale())
                # The game keeps the children of a bone without a display off stage until a movement starts.
                bones[name] = Bone(name, words.options.get("parent"), rest, int(words.number("z", order)),
                                   looks or {_FIRST_LOOK: BLANK})
        return bones

    def _build_move(self, move, bones):
        words = move.words
        movement = Movement(int(words.number("frames", 1)), "loop" in words.plain, words.number("blend", 0), {})
        if movement.length < 1:
            raise words.line.error("frames must be at least 1")
        named = {name: [] for name in bones}
        for track_words, text in move.tracks:
            track = read_track(track_words, text, movement.length, read_easing(words, 0), self._scale)
            for name in self._match(track_words):
                if name in bones:
                    self._check_looks(track, bones[name], track_words.line)
                    named[name].append(track)
        for name, tracks in named.items():
            shown = not self._bones[name].hidden or any(key.look for track in tracks for key in track.keys)
            if shown:
                movement.tracks[name] = combine(tracks or [Track([Key()])], movement)
        return movement

    def _match(self, words):
        """The bones that a track names: `a,b`, with wildcards, less those behind a `!`."""
        names = []
        for pattern in words.plain[0].split(","):
            found = [name for name in self._bones if fnmatchcase(name, pattern.removeprefix("!"))]
            if not found:
                raise words.line.error(f"{self._name} has no bone {pattern}")
            names = [name for name in names if name not in found] + ([] if pattern.startswith("!") else found)
        return names

    def _check_looks(self, track, bone, line):
        for key in track.keys:
            if key.look not in (None, HIDDEN, *bone.looks):
                raise line.error(f"the bone {bone.name} of {self._name} has no look {key.look}")
