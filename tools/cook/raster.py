"""From SVG to pixels."""

import io
import os
import subprocess

from PIL import Image

from .errors import CookError
from .project import COOKER

DENSITY = 2
"""Cooked pixels to a logical pixel."""


def document(content, box, density=DENSITY):
    """An SVG document that shows the `box` (x, y, width, height) of some content."""
    x, y, width, height = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * density)}" '
            f'height="{round(height * density)}" viewBox="{x} {y} {width} {height}">{content}</svg>')


def render(svg, where):
    """The document as PNG bytes."""
    environment = {**os.environ, "FONTCONFIG_FILE": str(COOKER / "fonts.conf")}
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, env=environment)
    if result.returncode != 0:
        raise CookError(where, result.stderr.decode(errors="replace").strip())
    return result.stdout


def decode(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def encode(image, image_format="PNG", **options):
    buffer = io.BytesIO()
    image.save(buffer, image_format, **options)
    return buffer.getvalue()
