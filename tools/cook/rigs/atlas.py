"""Packs sprites into one image."""

import xml.etree.ElementTree as ET

import numpy
from PIL import Image

from .. import raster
from ..errors import CookError
from .rig_set import folder_of
from .syntax import format_number

_CELL = 4
"""Sprites start on a grid of this many pixels and lie at least one cell apart, so mipmaps do not mix them."""
_LIMIT = 8192
_WIDTHS = (64, 256, 512, 1024, 1536, 2048, 3072, 4096, 6144, _LIMIT)


def _cells(sprite):
    return [-(-side // _CELL) + 1 for side in sprite.image.size]


def _place(sprites, width):
    """Drops each sprite, tallest first, where the skyline is lowest. Gives the corners by name and the height."""
    skyline = numpy.ones(width // _CELL - 1, dtype=int)
    corners = {}
    for sprite in sprites:
        columns, rows = _cells(sprite)
        steps = [0, *(numpy.flatnonzero(numpy.diff(skyline)) + 1)]
        row, column = min((skyline[start:start + columns].max(), start)
                          for start in steps if start + columns <= len(skyline))
        skyline[column:column + columns] = row + rows
        corners[sprite.name] = (int(column + 1) * _CELL, int(row) * _CELL)
    return corners, int(skyline.max()) * _CELL


def _lay_out(set_name, sprites):
    widest = max((_cells(sprite)[0] + 1 for sprite in sprites), default=0) * _CELL
    area = sum(columns * rows for columns, rows in map(_cells, sprites)) * _CELL**2
    for width in _WIDTHS:
        if width >= widest and width**2 >= area:
            corners, height = _place(sprites, width)
            if height <= width:
                return corners, (width, height)
    raise CookError(folder_of(set_name), f"its drawings do not fit into {_LIMIT} x {_LIMIT} pixels")


def pack(project, set_name, sprites):
    """The atlas's XML root, in logical pixels, and its PNG."""
    unique = {sprite.name: sprite for sprite in sprites}.values()
    ordered = sorted(unique, key=lambda sprite: (-sprite.image.height, -sprite.image.width, sprite.name))
    corners, size = _lay_out(set_name, ordered)

    def logical(**pixels):
        return {name: format_number(value / raster.DENSITY) for name, value in pixels.items()}

    def paint():
        image = Image.new("RGBA", size)
        for sprite in ordered:
            image.paste(sprite.image, corners[sprite.name])
        return raster.encode(image, compress_level=3)

    root = ET.Element("TextureAtlas", name=set_name, **logical(width=size[0], height=size[1]))
    for sprite in ordered:
        (x, y), (width, height) = corners[sprite.name], sprite.image.size
        ET.SubElement(root, "SubTexture", name=sprite.name, **logical(x=x, y=y, width=width, height=height))
    return root, project.cache.fetch(("atlas", size, corners), paint)
