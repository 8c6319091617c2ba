"""Each folder of art/rigs becomes a skeleton, an atlas and the atlas's image."""

import xml.etree.ElementTree as ET

from ..rigs.atlas import pack
from ..rigs.rig_set import SETS, RigSet
from ..rigs.skeleton import skeleton
from ..rigs.sprites import render_sprites

INPUTS = ["art"]


def _file(root):
    ET.indent(root, " ")
    return ET.tostring(root, encoding="utf-8") + b"\n"


def cook(project):
    assets = {}
    for name in SETS:
        rigs = RigSet(project, name)
        armatures = rigs.build(rigs.names())
        sprites = render_sprites(project, name, armatures)
        atlas, image = pack(project, name, sprites.values())
        assets[f"img/{name}_output/skeleton.xml"] = _file(skeleton(name, armatures, sprites))
        assets[f"img/{name}_output/texture.xml"] = _file(atlas)
        assets[f"img/{name}_output/texture.png"] = image
    return assets
