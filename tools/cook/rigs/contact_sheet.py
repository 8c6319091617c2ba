"""Draws armatures' movements side by side, straight from their sources."""

import math
from fnmatch import fnmatchcase

import numpy
from PIL import Image, ImageDraw

from .. import raster
from ..errors import CookError
from .model import Key, Nested
from .rig_set import SETS, RigSet
from .sprites import render_sprites
from .tracks import sample

_SHEET_WIDTH = 1800
_LABEL_HEIGHT = 14
_MARGIN = 6


def _matrix(pose):
    cos, sin = math.cos(math.radians(pose.rotation)), math.sin(math.radians(pose.rotation))
    return numpy.array([[pose.scale_x * cos, -pose.scale_y * sin, pose.x],
                        [pose.scale_x * sin, pose.scale_y * cos, pose.y], [0, 0, 1]])


def _track_time(track, time, movement):
    if movement.loop:
        return (time / movement.length / track.passes - track.delay) % 1 * movement.length
    return min(time, movement.length)


class _Poser:
    """Works out what the armatures of one set show."""

    def __init__(self, armatures, sprites):
        self._armatures = armatures
        self._sprites = sprites

    def layers(self, name, move, time):
        """(sprite, matrix from its pixels, keys that colour it) from back to front."""
        armature = self._armatures[name]
        move = move if move in armature.movements else next(iter(armature.movements), None)
        movement = armature.movements.get(move)
        keys = dict.fromkeys(armature.bones, Key()) if movement is None else {
            bone: sample(track.keys, _track_time(track, time, movement), movement)
            for bone, track in movement.tracks.items()}
        offsets = {bone: key.offset for bone, key in keys.items()}
        for bone in sorted(map(armature.bones.get, keys), key=lambda bone: bone.depth(keys[bone.name])):
            key = keys[bone.name]
            if (slot := bone.slot(key.look)) >= 0:
                track = movement.tracks[bone.name].keys if movement else []
                cues = [cue for cue in track if cue.play and cue.time <= time]
                inner = (cues[-1].play, time - cues[-1].time) if cues else (move, time)
                placement = _matrix(armature.placed(bone.name, offsets))
                for sprite, matrix, colours in self._look_layers(list(bone.looks.values())[slot], *inner):
                    yield sprite, placement @ matrix, [*colours, key]

    def _look_layers(self, look, move, time):
        if isinstance(look, Nested):
            return self.layers(look.armature, move, time)
        sprite, pixel = self._sprites[look], 1 / raster.DENSITY
        return [(sprite, numpy.array([[pixel, 0, -sprite.pivot[0]], [0, pixel, -sprite.pivot[1]], [0, 0, 1]]), [])]


def _bounds(layers):
    corners = [numpy.zeros((2, 1))]
    for sprite, matrix, _ in layers:
        width, height = sprite.image.size
        corners.append((matrix @ [[0, width, 0, width], [0, 0, height, height], [1, 1, 1, 1]])[:2])
    corners = numpy.hstack(corners)
    return corners.min(axis=1) - _MARGIN, corners.max(axis=1) + _MARGIN


def _coloured(image, keys):
    pixels = numpy.asarray(image, dtype=numpy.float32)
    for key in keys:
        pixels = pixels * key.multipliers
        pixels[..., :3] += (255 - pixels[..., :3]) * key.flash
    return Image.fromarray(pixels.clip(0, 255).astype(numpy.uint8))


def _cell(label, layers, bounds, zoom, background):
    (left, top), (right, bottom) = (corner * zoom for corner in bounds)
    size = max(int(right - left), 6 * len(label) + 6), int(bottom - top) + _LABEL_HEIGHT
    cell = Image.new("RGBA", size, background)
    x, y = -left, _LABEL_HEIGHT - top
    pen = ImageDraw.Draw(cell)
    pen.line([(x - 8, y), (x + 8, y), (x, y), (x, y - 8), (x, y + 8)], fill="white")
    for sprite, matrix, keys in layers:
        to_cell = numpy.array([[zoom, 0, x], [0, zoom, y], [0, 0, 1]]) @ matrix
        if abs(numpy.linalg.det(to_cell)) > 1e-6:
            cell.alpha_composite(_coloured(sprite.image, keys).transform(
                cell.size, Image.AFFINE, numpy.linalg.inv(to_cell)[:2].flatten(), Image.BICUBIC))
    pen.text((3, 2), label, fill="black")
    return cell


def _moments(armature, moves, frames):
    """Runs of (movement, frame) to draw: one for each movement, and one for all the still ones."""
    runs, stills = [], [] if armature.movements else [("", 0)]
    for name, movement in armature.movements.items():
        if any(fnmatchcase(name, pattern) for pattern in moves):
            if movement.length > 1 and frames > 1:
                step = movement.length / (frames if movement.loop else frames - 1)
                runs.append([(name, index * step) for index in range(frames)])
            else:
                stills.append((name, 0))
    return [*runs, stills]


def _arrange(runs):
    """Cells flow like words; a run of several starts a new line."""
    places, x, y, bottom = [], 0, 0, 0
    for run in runs:
        for index, cell in enumerate(run):
            if x > 0 and (x + cell.width > _SHEET_WIDTH or (index == 0 and len(run) > 1)):
                x, y = 0, bottom
            places.append((cell, x, y))
            x, bottom = x + cell.width + 1, max(bottom, y + cell.height + 1)
    sheet = Image.new("RGB", (max(x + cell.width for cell, x, _ in places), bottom), "#2b1710")
    for cell, x, y in places:
        sheet.paste(cell, (x, y))
    return sheet


def contact_sheet(project, patterns, moves, frames, zoom, background):
    runs = []
    for set_name in SETS:
        rigs = RigSet(project, set_name)
        names = [name for name in rigs.names() if any(fnmatchcase(name, pattern) for pattern in patterns)]
        armatures = rigs.build(names)
        poser = _Poser(armatures, render_sprites(project, set_name, armatures))
        for name in names:
            for moments in _moments(armatures[name], moves, frames):
                shots = [list(poser.layers(name, move, time)) for move, time in moments]
                bounds = _bounds([layer for shot in shots for layer in shot])
                title = name.rpartition("/")[2]
                labels = [f"{move} {time:.3g}" if time else f"{title} {move}" for move, time in moments]
                runs.append([_cell(label, shot, bounds, zoom, background) for label, shot in zip(labels, shots)])
    if not any(runs):
        raise CookError(" ".join(patterns), "no such armature, or none with these movements")
    return _arrange(runs)
