"""Writes armatures in the game's skeleton format."""

import xml.etree.ElementTree as ET
from dataclasses import replace

from .model import FRAME_RATE, Nested
from .syntax import format_number
from .tracks import with_lead_out

_DEFAULTS = {"x": "0", "y": "0", "kX": "0", "kY": "0", "cX": "1", "cY": "1", "z": "0", "twE": "0", "twR": "0",
             "dI": "0", "sc": "1", "dl": "0", "lp": "0"}


def _add(parent, tag, /, **values):
    """Attributes that are None, or that the reader would assume, are left out."""
    texts = {name: value if isinstance(value, str) else format_number(value)
             for name, value in values.items() if value is not None}
    return ET.SubElement(parent, tag, {name: text for name, text in texts.items() if _DEFAULTS.get(name) != text})


def _pose(pose):
    return dict(x=pose.x, y=pose.y, kX=pose.rotation, kY=pose.rotation, cX=pose.scale_x, cY=pose.scale_y)


def _write_armature(parent, armature, sprites):
    element = _add(parent, "armature", name=armature.name)
    for bone in armature.bones.values():
        bone_element = _add(element, "b", name=bone.name, parent=bone.parent, **_pose(armature.placed(bone.name)),
                            z=bone.z)
        for look in bone.looks.values():
            if isinstance(look, Nested):
                _add(bone_element, "d", name=look.armature, isArmature=1)
            else:
                sprite = sprites[look]
                _add(bone_element, "d", name=sprite.name, pX=sprite.pivot[0], pY=sprite.pivot[1])


def _without_half_turns(keys):
    """Exactly half a turn has no shorter way round, and rounding would choose the direction."""
    result = keys[:1]
    for key in keys[1:]:
        if abs((key.offset.rotation - result[-1].offset.rotation) % 360 - 180) < 0.01:
            key = replace(key, offset=replace(key.offset, rotation=key.offset.rotation + 0.02))
        result.append(key)
    return result


def _write_track(parent, bone, track, movement):
    element = _add(parent, "b", name=bone.name, sc=track.passes, dl=track.delay)
    keys = _without_half_turns(with_lead_out(track.keys, movement))
    ends = [key.time for key in keys[1:]] + [movement.length]
    for key, previous, end in zip(keys, [keys[-1], *keys], ends):
        frame = _add(element, "f", **_pose(bone.rest.plus(key.offset)), z=bone.depth(key),
                     dr=end - key.time, twE="NaN" if key.ease is None else key.ease,
                     twR=round((key.offset.rotation - previous.offset.rotation) / 360), dI=bone.slot(key.look),
                     mov=key.play, evt=key.event)
        if key.multipliers != (1, 1, 1, 1) or key.flash:
            red, green, blue = (100 * factor * (1 - key.flash) for factor in key.multipliers[:3])
            white = 255 * key.flash
            _add(frame, "colorTransform", a=0, r=white, g=white, b=white, aM=100 * key.multipliers[3], rM=red,
                 gM=green, bM=blue)


def _write_animation(parent, armature):
    element = _add(parent, "animation", name=armature.name)
    for name, movement in armature.movements.items():
        move = _add(element, "mov", name=name, dr=movement.length, to=movement.blend, drTW=movement.length,
                    lp=int(movement.loop))
        for bone_name, track in movement.tracks.items():
            _write_track(move, armature.bones[bone_name], track, movement)


def skeleton(set_name, armatures, sprites):
    root = ET.Element("skeleton", name=set_name, frameRate=str(FRAME_RATE), version="2.1")
    armature_list, animation_list = _add(root, "armatures"), _add(root, "animations")
    for armature in armatures.values():
        _write_armature(armature_list, armature, sprites)
        if armature.movements:
            _write_animation(animation_list, armature)
    return root
