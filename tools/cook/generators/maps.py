"""Each placement file in art/maps becomes a realm's island picture and its map armature."""

from ..maps.armature import map_rig
from ..maps.painting import island
from ..maps.placement import Placement

INPUTS = ["art/maps", "assets/config/Scenarios"]


def generate(project):
    landscape = (project.root / "art/maps/landscape.svg").read_text(encoding="utf-8")
    sources = {}
    for path in sorted((project.root / "art/maps").glob("*.toml")):
        placement = Placement(project.root, path)
        # The picture joins a copy of the landscape sheet, whose filters it can then name.
        sheet = landscape.replace("</svg>", island(placement) + "</svg>")
        sources[f"art/pictures/islands/{placement.name}.svg"] = sheet
        sources[f"art/rigs/island/{placement.name}.rig"] = map_rig(placement)
    return sources
