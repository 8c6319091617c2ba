"""The game's icon as the desktop's icon theme wants it, beside the cooked assets rather than among them."""

from pathlib import Path

from . import raster
from .cache import write_atomically
from .steps import pictures

PICTURE = "icon.png"
NAME = "corvantis"


def desktop_icons(project, folder, sizes):
    """Writes NxN/apps/NAME.png for each size and scalable/apps/NAME.svg into `folder`, in the layout of hicolor."""
    folder = Path(folder)
    outputs = {f"scalable/apps/{NAME}.svg": pictures.document(project, PICTURE).encode()}
    for size in sizes:
        svg = pictures.document(project, PICTURE, size)
        outputs[f"{size}x{size}/apps/{NAME}.png"] = project.cache.fetch(
            ("picture", svg), lambda: raster.render(svg, f"{PICTURE} at {size} pixels"))
    for name, data in outputs.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != data:
            write_atomically(path, data)
