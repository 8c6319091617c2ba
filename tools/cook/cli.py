"""The command line."""

import argparse
import os
import sys
import time
from pathlib import Path

from . import steps
from .errors import CookError
from .icons import desktop_icons
from .output import Output
from .project import COOKER, Project, modules_of


def cook(project, folder, only=None):
    """Runs every step whose inputs changed; returns the names of those that ran."""
    output = Output(folder)
    all_steps = modules_of(steps)
    ran = []
    for name, step in all_steps.items():
        if only and name not in only:
            continue
        fingerprint = project.fingerprint(step.INPUTS)
        if not output.is_current(name, fingerprint):
            output.store(name, fingerprint, step.cook(project))
            ran.append(name)
    output.keep_only(all_steps)
    return ran


def _parse(arguments):
    parser = argparse.ArgumentParser(prog="tools/cook", description="Cooks art/ into the game's assets.")
    parser.add_argument("--out", type=Path, required=True,
                        help="the assets folder; with --preview, a PNG file; with --icons, the icon theme's folder")
    parser.add_argument("--root", type=Path, default=COOKER.parent.parent, help="the folder that holds art/")
    parser.add_argument("--cache", type=Path, help="default: .cache/cook; CORVANTIS_COOK_CACHE overrides it")
    parser.add_argument("--only", nargs="+", choices=list(modules_of(steps)), help="run just these steps")
    parser.add_argument("--icons", nargs="+", type=int, metavar="SIZE",
                        help="draw only the desktop's icon, at these sizes in pixels and as SVG")
    sheet = parser.add_argument_group("contact sheets")
    sheet.add_argument("--preview", nargs="+", metavar="ARMATURE", help="draw these armatures (wildcards allowed)")
    sheet.add_argument("--moves", nargs="+", metavar="MOVE", default=["*"], help="only these movements")
    sheet.add_argument("--frames", type=int, default=8, help="pictures of each movement (default: 8)")
    sheet.add_argument("--zoom", type=float, default=2, help="pixels to a logical pixel (default: 2)")
    sheet.add_argument("--background", default="#7fa35a", help="the colour behind the figures")
    return parser.parse_args(arguments)


def main(arguments):
    options = _parse(arguments)
    cache = os.environ.get("CORVANTIS_COOK_CACHE") or options.cache or options.root / ".cache/cook"
    project = Project(options.root, cache)
    started = time.monotonic()
    try:
        if options.preview:
            from .rigs.contact_sheet import contact_sheet

            contact_sheet(project, options.preview, options.moves, options.frames, options.zoom,
                          options.background).save(options.out)
        elif options.icons:
            desktop_icons(project, options.out, options.icons)
        elif ran := cook(project, options.out, options.only):
            print(f"Cooked {', '.join(ran)} in {time.monotonic() - started:.1f} s")
    except (CookError, OSError) as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0
