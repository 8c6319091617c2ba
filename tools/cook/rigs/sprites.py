"""Renders drawings, each on a canvas no larger than it needs."""

import json
import math
import re
from dataclasses import dataclass

from PIL import Image

from .. import raster
from ..cache import digest
from ..errors import CookError
from ..sheets import Library
from .model import BLANK, Drawing
from .rig_set import folder_of

_REACH = 1024
"""How far from its pivot a drawing without a box may have ink."""
_PROBE_DENSITY = 0.25
_FILTER_MARGINS = (8, 32, 128)
_FILTER = re.compile(r'\sfilter="[^"]*"|filter\s*:[^;}"]*')


@dataclass
class Sprite:
    """An image at the cooked density, with its pivot in logical pixels from the top left corner."""

    image: Image.Image
    pivot: tuple

    def __post_init__(self):
        # Named by what it shows, so that equal sprites are one region of the atlas.
        self.name = digest(self.image.size, self.pivot, self.image.tobytes())[:12]


def _ink_box(image, box, density, margin):
    """The whole logical pixels that hold an image's ink, and a margin; None for an empty image."""
    if not (ink := image.getchannel("A").getbbox()):
        return None
    left, top = (math.floor(side / density) - margin for side in ink[:2])
    right, bottom = (math.ceil(side / density) + margin for side in ink[2:])
    return box[0] + left, box[1] + top, right - left, bottom - top


def _contains(outer, inner):
    return all(outer[axis] <= inner[axis] and inner[axis] + inner[axis + 2] <= outer[axis] + outer[axis + 2]
               for axis in (0, 1))


def _render_trimmed(content, where):
    """Filters take time by the size of the canvas, so a coarse pass without them finds the ink first."""
    reach = (-_REACH, -_REACH, 2 * _REACH, 2 * _REACH)
    probe = raster.decode(raster.render(raster.document(_FILTER.sub("", content), reach, _PROBE_DENSITY), where))
    for margin in _FILTER_MARGINS:
        canvas = _ink_box(probe, reach, _PROBE_DENSITY, margin) or (-margin, -margin, 2 * margin, 2 * margin)
        image = raster.decode(raster.render(raster.document(content, canvas), where))
        box = _ink_box(image, canvas, raster.DENSITY, 1) or (0, 0, 1, 1)
        if _contains(canvas, box):
            left, top = box[0] - canvas[0], box[1] - canvas[1]
            cut = [side * raster.DENSITY for side in (left, top, left + box[2], top + box[3])]
            return box, raster.encode(image.crop(cut), compress_level=1)
    raise CookError(where, "the drawing reaches too far to be trimmed; give its bone a box=")


def _sprite(project, drawing, content):
    if drawing == BLANK:
        return Sprite(Image.new("RGBA", (raster.DENSITY, raster.DENSITY)), (0, 0))

    def render():
        if drawing.box:
            box, png = drawing.box, raster.render(raster.document(content, drawing.box), drawing.where)
        else:
            box, png = _render_trimmed(content, drawing.where)
        return json.dumps(box).encode() + b"\n" + png

    header, png = project.cache.fetch(("sprite", content, drawing.box), render).split(b"\n", 1)
    x, y, _, _ = json.loads(header)
    return Sprite(raster.decode(png), (-x, -y))


def render_sprites(project, set_name, armatures):
    """The sprite of every drawing of these armatures."""
    library = Library(project, folder_of(set_name))
    drawings = dict.fromkeys(look for armature in armatures.values() for look in armature.looks(Drawing))
    jobs = [(drawing, library.content(drawing.markup, drawing.file, drawing.where)) for drawing in drawings]
    return dict(zip(drawings, project.parallel(lambda job: _sprite(project, *job), jobs)))
