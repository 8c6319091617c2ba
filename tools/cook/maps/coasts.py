"""What lies under the turf: sea, shallows and cliffs, or the night sky and the roots of floating isles."""

from itertools import pairwise

from .geometry import path
from .placement import HEIGHT, WIDTH

_CLIFF_HEIGHT = 12
_RAINBOW = ["#ff6a6a", "#ffc63a", "#8fe86a", "#4fc0ff", "#b48aff"]


def sea(palette, floating):
    inner, outer = palette["sea"]
    texture = "nebula" if floating else "ripples"
    return (f'<radialGradient id="open-sea" r=".72"><stop offset=".4" stop-color="{inner}"/>'
            f'<stop offset="1" stop-color="{outer}"/></radialGradient>'
            f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#open-sea)" filter="url(#{texture})"/>')


def glow(palette):
    return (f'<use href="#lands" y="10" fill="none" stroke="{palette["shallows"][0]}" opacity=".7" stroke-width="52" '
            f'filter="url(#soft)"/>')


def shallows(palette):
    deep, shallow = palette["shallows"]
    rings = [("#d8fbff", 35, 0.45), (deep, 32, 1), (shallow, 21, 1), ("#fff", 12, 1), (palette["beach"], 7, 1)]
    return "".join(f'<use href="#lands" y="{_CLIFF_HEIGHT}" fill="none" stroke="{colour}" stroke-width="{width}" '
                   f'opacity="{opacity}"/>' for colour, width, opacity in rings)


def cliffs(palette):
    rock, dark, light, ink = palette["cliff"]
    return (f'<pattern id="strata" width="37" height="40" patternUnits="userSpaceOnUse">'
            f'<rect width="37" height="40" fill="{rock}"/>'
            f'<path fill="{dark}" d="M3,0 h5 v40 h-5Z M18,0 h3 v40 h-3Z M27,0 h7 v40 h-7Z"/>'
            f'<path fill="{light}" d="M8,0 h2 v40 h-2Z M21,0 h3 v40 h-3Z"/></pattern>'
            f'<use href="#lands" y="{_CLIFF_HEIGHT}" fill="url(#strata)" stroke="{ink}" stroke-width="2"/>'
            f'<use href="#lands" y="{_CLIFF_HEIGHT / 2}" fill="url(#strata)"/>'
            f'<use href="#lands" y="3" fill="{ink}" opacity=".5"/>')


def roots(land, palette, random):
    """Fangs of rock that hang under a floating isle, the longest at its middle."""
    rock, dark, _, ink = palette["cliff"]
    left, right = min(spot.real for spot in land), max(spot.real for spot in land)
    count = max(3, round((right - left) / 17))
    fangs = []
    for start, end in pairwise(left + 4 + (right - left - 8) * index / count for index in range(count + 1)):
        middle = (start + end) / 2
        off_centre = (2 * middle - left - right) / (right - left)
        top = max(spot.imag for spot in land if abs(spot.real - middle) < 12) - 4
        length = (18 + min(42, (right - left) / 3.5) * (1 - abs(off_centre))) * random.uniform(0.8, 1.2)
        tip = complex(middle - 9 * off_centre, top + length + 6)
        corners = complex(max(left + 3, start - 9), top - 6), complex(min(right - 3, end + 9), top - 6)
        fangs.append((abs(off_centre), f'<path fill="{rock}" stroke="{ink}" stroke-width="1.6" '
                                       f'd="{path([*corners, tip], closed=True)}"/><path fill="{dark}" '
                                       f'd="{path([complex(middle, top), corners[1] - 1, tip - 2j], closed=True)}"/>'))
    return "".join(markup for _, markup in sorted(fangs, reverse=True))


def sea_lanes():
    return ('<use href="#roads" fill="none" stroke="#0c3060" opacity=".4" stroke-width="5" '
            'stroke-dasharray="4 7" y="1"/>'
            '<use href="#roads" fill="none" stroke="#fff6dc" stroke-width="3" stroke-dasharray="4 7"/>')


def rainbow_bridges(roads):
    markup = '<use href="#roads" fill="none" stroke="#fff6dc" stroke-width="14.5"/>'
    for road in roads:
        sides = [(b - a) / abs(b - a) * 2.4j for a, b in pairwise(road)]
        for lane, colour in enumerate(_RAINBOW, start=-2):
            stripe = [spot + side * lane for spot, side in zip(road, sides)]
            markup += f'<path fill="none" stroke="{colour}" stroke-width="2.6" d="{path(stripe)}"/>'
    return markup
