"""Armatures as the rig files describe them. Lengths are logical pixels, angles degrees, times frames."""

import math
from dataclasses import dataclass, field

FRAME_RATE = 30
HIDDEN = "none"
"""The look of a bone that shows nothing."""


@dataclass(frozen=True)
class Drawing:
    """SVG markup with its pivot at 0,0; cut to `box` (x, y, width, height) or, without one, to its ink."""

    markup: str
    box: tuple = None
    file: str = ""
    where: str = field(default="", compare=False)


@dataclass(frozen=True)
class Nested:
    armature: str
    where: str = field(default="", compare=False)


BLANK = Drawing("")


@dataclass(frozen=True)
class Pose:
    x: float = 0
    y: float = 0
    rotation: float = 0
    scale_x: float = 1
    scale_y: float = 1

    def plus(self, offset):
        return Pose(self.x + offset.x, self.y + offset.y, self.rotation + offset.rotation,
                    self.scale_x * offset.scale_x, self.scale_y * offset.scale_y)

    def within(self, parent):
        """This pose in the space that the parent's is in. As in the game, scale is not inherited."""
        cos, sin = math.cos(math.radians(parent.rotation)), math.sin(math.radians(parent.rotation))
        x, y = self.x * parent.scale_x, self.y * parent.scale_y
        return Pose(parent.x + cos * x - sin * y, parent.y + sin * x + cos * y, parent.rotation + self.rotation,
                    self.scale_x, self.scale_y)


@dataclass(frozen=True)
class Key:
    """A bone at one moment. `ease` shapes the way to the next key; None holds until then."""

    time: float = 0
    offset: Pose = Pose()
    multipliers: tuple = (1, 1, 1, 1)  # red, green, blue, alpha
    flash: float = 0
    ease: float = 0
    look: str = None
    z: int = None
    play: str = None
    event: str = None


@dataclass
class Track:
    keys: list
    delay: float = 0
    passes: float = 1


@dataclass
class Movement:
    length: int
    loop: bool
    blend: float
    tracks: dict  # by bone name; a bone without one is hidden


@dataclass
class Bone:
    name: str
    parent: str
    rest: Pose
    z: int
    looks: dict  # name -> Drawing or Nested, in slot order

    def depth(self, key):
        return self.z if key.z is None else key.z

    def slot(self, look):
        return -1 if look == HIDDEN else 0 if look is None else list(self.looks).index(look)


@dataclass
class Armature:
    name: str
    bones: dict
    movements: dict

    def looks(self, kind):
        return [look for bone in self.bones.values() for look in bone.looks.values() if isinstance(look, kind)]

    def placed(self, name, offsets=None):
        """A bone's pose in the armature's space, at rest or with the bones' offsets."""
        bone = self.bones[name]
        pose = bone.rest.plus((offsets or {}).get(name, Pose()))
        return pose.within(self.placed(bone.parent, offsets)) if bone.parent else pose
