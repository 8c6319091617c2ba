"""The map armature of a realm, as the text of a rig file."""

import cmath
import math

from .geometry import xy

# The map screen centres the 720 rows of the armature on the 800 of the island.
_ORIGIN = 40j
_MIDDLE = -20j
_LABEL = -60 + 4j
_TRAY = 22j
_GAUGE = -33 - 36j


def _ribbon(name):
    letters = len(name) + sum(0.5 * ((letter in "mwMW") - (letter in "ilftjI")) for letter in name)
    return "short" if letters <= 6.5 else "medium" if letters <= 8.5 else "long"


def _arrow(start, end):
    """Where the arrow from one castle to another lies: between the two, and bulging upwards."""
    angle = math.degrees(cmath.phase(end - start))
    # A steep road has the label of its upper castle in the way.
    steepness = abs(math.sin(math.radians(angle)))
    middle = (start + end) / 2 - 16j + 22j * steepness
    return f"at={xy(middle)} rot={angle:.0f} scale=1,{1 if abs(angle) <= 90 else -1}"


def map_rig(placement):
    root = f"Maps/{placement.name.title()}"
    provinces = placement.provinces.values()
    lines = [f"armature {root}", f"  bone Provinces: @{root}/Provinces", f"armature {root}/Provinces"]

    def bone(name, spot, look):
        lines.append(f"  bone {name} at={xy(spot - _ORIGIN)}: {look}")

    for province in sorted(provinces, key=lambda province: province.foot.imag):
        name, foot = province.id, province.foot
        if province.gateway_realm:
            bone(f"{name}Gateway", province.gateway, f"@Maps/Gateways/{province.gateway_realm}")
        bone(f"{name}Tray", foot + _TRAY, f"tray-{province.resource_count}")
        bone(name, foot + _MIDDLE, f"@{root}/{name}")
        bone(f"{name}Info", foot + _LABEL, "@Maps/Holder")
        bone(f"{name}Activity", foot + _GAUGE, "@Maps/Holder")
    for province in provinces:
        bone(f"{province.id}Arrows", 0j, f"@{root}/{province.id}Arrows")
    for province in provinces:
        bone(f"{province.id}Button", province.foot + _MIDDLE, "@Maps/Button")

    for province in provinces:
        lines.append(f"armature {root}/{province.id} like={province.castle} ribbon={_ribbon(province.name)}")
        lines.append(f"armature {root}/{province.id}Arrows")
        lines += [f"  bone {other} {_arrow(province.foot, placement.provinces[other].foot)}: @Maps/Arrow"
                  for other in province.neighbours]
    return "\n".join(lines) + "\n"
