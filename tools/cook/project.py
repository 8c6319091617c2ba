"""What a step works with: the source tree, the cache and the worker threads."""

import importlib
import os
import pkgutil
from concurrent.futures import ThreadPoolExecutor
from functools import cached_property
from pathlib import Path

from . import generators
from .cache import Cache, digest

COOKER = Path(__file__).resolve().parent


def modules_of(package):
    """Every module of a package of plug-ins, by name."""
    names = sorted(module.name for module in pkgutil.iter_modules(package.__path__))
    return {name: importlib.import_module(f"{package.__name__}.{name}") for name in names}


class Project:
    """A source tree. Sources are named by their path from its root, such as "art/common/base.svg"."""

    def __init__(self, root, cache_folder):
        self.root = Path(root)
        self.cache = Cache(cache_folder)

    def sources(self, folder, suffix):
        """The names of the written and the generated sources anywhere under a folder, sorted."""
        written = (path.relative_to(self.root).as_posix() for path in (self.root / folder).rglob(f"*{suffix}"))
        generated = (name for name in self._generated if name.startswith(f"{folder}/") and name.endswith(suffix))
        return sorted({*written, *generated})

    def read(self, name):
        if name in self._generated:
            return self._generated[name]
        return (self.root / name).read_text(encoding="utf-8")

    def parallel(self, work, items):
        """`work(item)` for every item, in order. Threads do, since the slow work happens in other programs."""
        pool = ThreadPoolExecutor(len(os.sched_getaffinity(0)))
        try:
            return list(pool.map(work, items))
        finally:
            pool.shutdown(cancel_futures=True)

    def fingerprint(self, inputs):
        """Changes whenever the cooker, a generator's input or a file in `inputs` (files or folders) does."""
        generator_inputs = [name for module in modules_of(generators).values() for name in module.INPUTS]
        stamps = []
        for top in [COOKER, *(self.root / name for name in [*inputs, *generator_inputs])]:
            for path in [top, *sorted(top.rglob("*"))]:
                if path.is_file() and path.suffix != ".pyc":
                    status = path.stat()
                    stamps.append((str(path), status.st_mtime_ns, status.st_size))
        return digest(stamps)

    @cached_property
    def _generated(self):
        sources = {}
        for module in modules_of(generators).values():
            if all((self.root / name).exists() for name in module.INPUTS):
                sources.update(module.generate(self))
        return sources
