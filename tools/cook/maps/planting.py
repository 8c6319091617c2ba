"""Finds room for the scenery that is too plentiful to place by hand."""

from collections import defaultdict

from .geometry import inside
from .placement import HEIGHT, WIDTH, Prop

_CELL = 32
_ATTEMPTS = 40


class _Claims:
    """Discs of ground that are taken, filed by grid cell."""

    def __init__(self):
        self._cells = defaultdict(list)

    def take(self, centre, radius):
        for column in range(int((centre.real - radius) // _CELL), int((centre.real + radius) // _CELL) + 1):
            for row in range(int((centre.imag - radius) // _CELL), int((centre.imag + radius) // _CELL) + 1):
                self._cells[column, row].append((centre, radius))

    def __contains__(self, spot):
        near = self._cells[int(spot.real // _CELL), int(spot.imag // _CELL)]
        return any(abs(spot - centre) < radius for centre, radius in near)


class Planter:
    """Plants woods and scatters small things, clear of castles, roads, water, coasts and each other."""

    def __init__(self, placement, roads, random):
        self._placement = placement
        self._random = random
        self._taken = _Claims()
        self._inshore = _Claims()
        for line in [*roads, *placement.rivers, *placement.lakes]:
            for spot in line:
                self._taken.take(spot, 8)
                # A tree just below would hide the road or the water with its crown.
                self._taken.take(spot + 9j, 8)
        for spot in (spot for land in placement.lands for spot in land):
            self._taken.take(spot, 8)
            self._inshore.take(spot + 12j, 26)
        for province in placement.provinces.values():
            for foot in (province.foot, province.gateway):
                if foot is not None:
                    self._taken.take(foot - 14 - 2j, 24)
                    self._taken.take(foot + 14 - 2j, 24)
                    # The flag must stand out.
                    self._taken.take(foot + 6 - 40j, 15)
        for prop in placement.props:
            self._taken.take(prop.foot - 3j, 16 * abs(prop.scale))

    def wood(self, part, fills, centre, radii):
        for _ in range(int(radii.real * radii.imag / 3)):
            offset = complex(self._random.uniform(-1, 1), self._random.uniform(-1, 1))
            spot = centre + complex(offset.real * radii.real, offset.imag * radii.imag)
            if abs(offset) <= 1 and self._is_free(spot, "land"):
                yield self._plant(part, spot, (0.78, 1.08), fills, 9.5)

    def scatter(self, part, count, on="land", scale=(0.6, 0.9), fills=("",), room=14):
        for _ in range(count):
            spots = (complex(self._random.uniform(0, WIDTH), self._random.uniform(0, HEIGHT)) for _ in range(_ATTEMPTS))
            if (spot := next((spot for spot in spots if self._is_free(spot, on)), None)) is not None:
                yield self._plant(part, spot, scale, fills, room)

    def _plant(self, part, spot, scale, fills, room):
        self._taken.take(spot, room)
        return Prop(part, spot, self._random.uniform(*scale), self._random.choice(fills))

    def _is_free(self, spot, ground):
        if spot in self._taken or (ground != "land" and spot in self._inshore):
            return False
        on_land = any(inside(spot, land[::4]) for land in self._placement.lands)
        return on_land == (ground == "land") and not any(inside(spot, lake) for lake in self._placement.lakes)
