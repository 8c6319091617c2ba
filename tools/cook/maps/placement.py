"""A realm's placement file, joined with its province table."""

import csv
import tomllib
from dataclasses import dataclass
from random import Random

from ..errors import CookError
from .geometry import point, points, ragged, smooth

WIDTH, HEIGHT = 480, 800


@dataclass
class Province:
    id: str
    name: str
    neighbours: list[str]
    resource_count: int
    gateway_realm: str
    foot: complex
    castle: str
    gateway: complex | None


@dataclass
class Prop:
    """One piece of scenery. A negative scale mirrors it."""
    part: str
    foot: complex
    scale: float = 1
    fill: str = ""


def _prop(line):
    part, foot, *rest = line.split()
    return Prop(part, point(foot), float(rest[0]) if rest else 1, *rest[1:])


def _province(row, spot):
    return Province(row["ID"], row["NAME"], row["CONNECTS_TO"].split(","), len(row["STRATEGIC_RESOURCES"].split(",")),
                    row["GATEWAY_TO"].lower(), point(spot["at"]), spot["castle"],
                    point(spot["gateway"]) if row["GATEWAY_TO"] else None)


class Placement:
    """Where everything on one map lies, in the stage's pixels."""

    def __init__(self, root, path):
        self.name = path.stem
        table = root / "assets/config/Scenarios" / self.name.upper() / "Provinces.csv"
        rows = csv.DictReader(table.read_text(encoding="utf-8").splitlines())
        where = path.relative_to(root).as_posix()
        try:
            self._read(tomllib.loads(path.read_text(encoding="utf-8")), rows)
        except KeyError as error:
            raise CookError(where, f"{error} is missing") from None
        except ValueError as error:
            raise CookError(where, error) from None

    def _read(self, data, rows):
        self.provinces = {row["ID"]: _province(row, data["provinces"][row["ID"]]) for row in rows}
        self.links = [(a, self.provinces[b]) for a in self.provinces.values() for b in a.neighbours if a.id < b]
        self.floating = data.get("floating", False)
        self.palette = data["palette"]
        self.lands = [smooth(ragged(points(outline), Random(outline)), closed=True) for outline in data["lands"]]
        self.rivers = [smooth(points(course)) for course in data.get("rivers", [])]
        self.lakes = [smooth(points(outline), closed=True) for outline in data.get("lakes", [])]
        self.tints = [(point(centre), point(radii), colour, opacity)
                      for centre, radii, colour, opacity in data["tints"]]
        self.backdrop = [_prop(line) for line in data.get("backdrop", [])]
        self.props = [_prop(line) for line in data["props"]]
        self.woods = [(wood["part"], wood["fills"], *points(area)) for wood in data["woods"] for area in wood["areas"]]
        self.scatter = data["scatter"]
