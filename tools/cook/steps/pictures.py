"""Every top-level <svg data-out="..."> of a sheet under art/pictures becomes the asset that it names."""

import copy
from dataclasses import dataclass

from .. import raster
from ..errors import CookError
from ..sheets import Library, markup_of

FOLDER = "art/pictures"
INPUTS = ["art"]
_JPEG = {"quality": 92, "subsampling": 0}


@dataclass
class _Picture:
    asset: str
    where: str
    svg: str
    width: float


def _picture(library, sheet, element, density=raster.DENSITY):
    asset = element.get("data-out").removeprefix("assets/")
    where = f"{sheet.name} ({asset})"
    if not asset.endswith((".png", ".jpg")):
        raise CookError(where, "a picture is a .png or a .jpg")
    try:
        box = (0, 0, float(element.get("width", "")), float(element.get("height", "")))
    except ValueError:
        raise CookError(where, "width and height must be numbers") from None
    # x and y only lay the sheet out for viewing.
    alone = copy.copy(element)
    alone.attrib = {key: value for key, value in element.attrib.items() if key not in ("x", "y", "data-out")}
    svg = raster.document(library.content(markup_of(alone), sheet.name, where), box, density)
    return _Picture(asset, where, svg, box[2])


def _elements(library, project):
    for name in project.sources(FOLDER, ".svg"):
        sheet = library.sheet(name)
        for element in sheet.root.findall("svg[@data-out]"):
            yield sheet, element


def document(project, asset, pixels=None):
    """The self-contained SVG document of one picture, `pixels` wide or else at its logical size."""
    library = Library(project)
    for sheet, element in _elements(library, project):
        if element.get("data-out").removeprefix("assets/") == asset:
            picture = _picture(library, sheet, element, 1)
            return _picture(library, sheet, element, pixels / picture.width).svg if pixels else picture.svg
    raise CookError(asset, "no sheet draws this picture")


def _render(project, picture):
    png = project.cache.fetch(("picture", picture.svg), lambda: raster.render(picture.svg, picture.where))
    if picture.asset.endswith(".png"):
        return png
    return project.cache.fetch(("jpeg", png, _JPEG),
                               lambda: raster.encode(raster.decode(png).convert("RGB"), "JPEG", **_JPEG))


def cook(project):
    library = Library(project)
    pictures = {}
    for sheet, element in _elements(library, project):
        picture = _picture(library, sheet, element)
        if pictures.setdefault(picture.asset, picture) is not picture:
            raise CookError(picture.where, f"is also made by {pictures[picture.asset].where}")
    return dict(zip(pictures, project.parallel(lambda picture: _render(project, picture), pictures.values())))
