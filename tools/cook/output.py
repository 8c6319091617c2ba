"""The folder of cooked assets, which also holds files that are none of the cooker's business."""

import json
from pathlib import Path

from .cache import write_atomically
from .errors import CookError


class Output:
    """Remembers what each step wrote, so as to skip unchanged steps and to remove what is no longer made."""

    def __init__(self, folder):
        self._folder = Path(folder)
        self._manifest = self._folder / ".cooked.json"
        try:
            self._steps = json.loads(self._manifest.read_text())
        except (FileNotFoundError, ValueError):
            self._steps = {}

    def is_current(self, step, fingerprint):
        record = self._steps.get(step)
        return (record is not None and record["fingerprint"] == fingerprint
                and all((self._folder / name).exists() for name in record["files"]))

    def store(self, step, fingerprint, files):
        """Makes `files` (asset id -> bytes) all that there is of the step's work."""
        for name, data in files.items():
            path = self._folder / name
            if not path.resolve().is_relative_to(self._folder.resolve()):
                raise CookError(name, "lies outside the assets folder")
            if not path.exists() or path.read_bytes() != data:
                write_atomically(path, data)
        self._update({**self._steps, step: {"fingerprint": fingerprint, "files": sorted(files)}})

    def keep_only(self, steps):
        """Removes the work of steps that no longer exist."""
        self._update({name: record for name, record in self._steps.items() if name in steps})

    def _update(self, steps):
        def files_of(records):
            return {name for record in records.values() for name in record["files"]}

        if steps == self._steps:
            return
        for name in files_of(self._steps) - files_of(steps):
            (self._folder / name).unlink(missing_ok=True)
        self._steps = steps
        write_atomically(self._manifest, json.dumps(steps, indent=1).encode())
