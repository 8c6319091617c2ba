"""The painted island of a realm, as one SVG picture."""

import cmath
import math
from random import Random

from . import coasts
from .geometry import band, cell_borders, inside, path, smooth, xy
from .placement import HEIGHT, WIDTH
from .planting import Planter


def _roads(placement, random):
    """A winding road for every link and to every gateway."""
    ends = [(a.foot, b.foot) for a, b in placement.links]
    ends += [(province.foot, province.gateway) for province in placement.provinces.values() if province.gateway_realm]
    roads = []
    for start, end in ends:
        bend = random.choice((-1j, 1j)) * random.uniform(0.07, 0.13)
        roads.append(smooth([start - 4j + (end - start) * share for share in (0, 0.33 + bend, 0.66 - bend / 2, 1)]))
    return roads


def _use(prop):
    paint = f' fill="{prop.fill}" color="{prop.fill}"' if prop.fill else ""
    return (f'<use href="#{prop.part}" transform="translate({xy(prop.foot)}) '
            f'scale({prop.scale:.2f} {abs(prop.scale):.2f})"{paint}/>')


def _standing(props):
    return "".join(_use(prop) for prop in sorted(props, key=lambda prop: prop.foot.imag))


def _ellipse(centre, radii, attributes=""):
    return f'<ellipse cx="{centre.real}" cy="{centre.imag}" rx="{radii.real}" ry="{radii.imag}" {attributes}/>'


def _turf(placement):
    turf, light, ink = placement.palette["turf"]
    tints = "".join(_ellipse(centre, radii, f'fill="{colour}" opacity="{opacity}"')
                    for centre, radii, colour, opacity in placement.tints)
    return (f'<use href="#lands" fill="{turf}" stroke="{ink}" stroke-width="3"/><use href="#lands" fill="{light}"/>'
            f'<g clip-path="url(#on-land)"><g filter="url(#{placement.palette["texture"]})">'
            f'<use href="#lands" y="1.5" fill="{turf}"/><g filter="url(#soft)">{tints}</g></g></g>')


def _waters(placement):
    outlines = [band(river, 3, 10) for river in placement.rivers] + placement.lakes
    if not outlines:
        return ""
    water, deep, bank = placement.palette["water"]
    shapes = "".join(f'<path d="{path(outline, closed=True)}"/>' for outline in outlines)
    return (f'<defs><g id="waters">{shapes}</g></defs><g clip-path="url(#on-land)">'
            f'<use href="#waters" stroke="{placement.palette["turf"][2]}" stroke-width="5.5" opacity=".5"/>'
            f'<use href="#waters" stroke="{bank}" stroke-width="3"/><use href="#waters" fill="{deep}"/>'
            f'<use href="#waters" fill="{water}" stroke="{deep}" stroke-width="1.6"/>'
            f'<use href="#waters" fill="{water}" x=".6" y=".8"/></g>')


def _ground_marks(placement):
    """Forest floors and province borders."""
    ink = placement.palette["turf"][2]
    feet = [province.foot for province in placement.provinces.values()]
    floors = "".join(_ellipse(centre - 3j, radii) for _, _, centre, radii in placement.woods)
    borders = "".join(path(border) for border in cell_borders([foot + 4j for foot in feet], HEIGHT))
    return (f'<g clip-path="url(#on-land)"><g fill="{ink}" opacity=".25" filter="url(#brush)">{floors}</g>'
            f'<path d="{borders}" stroke="{ink}" opacity=".55" stroke-width="1.8" stroke-dasharray="1 5" '
            f'filter="url(#wander)"/></g>')


def _roads_and_yards(placement):
    verge, road, ruts = placement.palette["road"]
    feet = [province.foot for province in placement.provinces.values()]
    yards = "".join(_ellipse(foot - 2j, 37 + 13j) for foot in feet)
    shadows = "".join(_ellipse(foot + 6 - 1j, 29 + 7j, 'class="sh"') for foot in feet)
    return (f'<g mask="url(#inland)"><g fill="none"><use href="#roads" stroke="{verge}" stroke-width="7.5"/>'
            f'<use href="#roads" stroke="{road}" stroke-width="5"/>'
            f'<use href="#roads" stroke="{ruts}" stroke-width="1.3" stroke-dasharray="2 7"/></g>'
            f'<g fill="{road}" filter="url(#brush)">{yards}</g></g>{shadows}')


def _bridges(placement, roads):
    for road in roads:
        for river in placement.rivers:
            gap, index = min((abs(spot - water), index) for index, spot in enumerate(road[:-1]) for water in river)
            if gap < 5 and any(inside(road[index], land) for land in placement.lands):
                angle = (math.degrees(cmath.phase(road[index + 1] - road[index])) + 90) % 180 - 90
                yield f'<use href="#bridge" transform="translate({xy(road[index])}) rotate({angle:.0f})"/>'


def _name_boards(placement):
    """A closed gateway is half transparent, and its name needs a dark ground to stay legible."""
    for province in placement.provinces.values():
        if province.gateway_realm:
            yield (f'<rect transform="translate({xy(province.gateway)})" x="-50" y="5" width="100" height="18" '
                   'rx="3" fill="#120a22"/>')


def island(placement):
    random = Random(placement.name)
    palette = placement.palette
    roads = _roads(placement, random)
    planter = Planter(placement, roads, random)
    ashore = [*placement.props, *(tree for wood in placement.woods for tree in planter.wood(*wood))]
    afloat = []
    for group in placement.scatter:
        (afloat if group.get("on") == "sea" else ashore).extend(planter.scatter(**group))

    if placement.floating:
        below = "".join(coasts.roots(land, palette, random) for land in placement.lands)
        foundation = f'{below}<g filter="url(#shore)">{coasts.cliffs(palette)}</g>{coasts.rainbow_bridges(roads)}'
    else:
        below = coasts.shallows(palette) + coasts.cliffs(palette)
        foundation = f'<g filter="url(#shore)">{below}</g>{coasts.sea_lanes()}'
    lands = "".join(path(land, closed=True) for land in placement.lands)
    layers = [
        f'<defs><path id="lands" d="{lands}"/><path id="roads" d="{"".join(map(path, roads))}"/>'
        '<clipPath id="on-land"><use href="#lands"/></clipPath>'
        '<mask id="inland"><use href="#lands" fill="#fff" filter="url(#shore)"/></mask></defs>',
        coasts.sea(palette, placement.floating),
        coasts.glow(palette),
        _standing(placement.backdrop),
        _standing(afloat),
        foundation,
        f'<g filter="url(#shore)">{_turf(placement)}{_ground_marks(placement)}{_waters(placement)}</g>',
        _roads_and_yards(placement),
        *_bridges(placement, roads),
        _standing(ashore),
        *_name_boards(placement),
    ]
    return (f'<svg data-out="img/island/{placement.name}.jpg" width="{WIDTH}" height="{HEIGHT}" '
            f'stroke-linejoin="round" stroke-linecap="round">{"".join(layers)}</svg>')
