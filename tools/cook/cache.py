"""Results of slow work, stored under a digest of everything that went into them."""

import fcntl
import hashlib
import os
import threading
from pathlib import Path


def digest(*parts):
    """A hex digest of bytes, and of other values by their repr."""
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()


def write_atomically(path, data):
    """Readers see the old file or the new one, never a part of either."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    try:
        temporary.write_bytes(data)
        temporary.replace(path)
    finally:
        temporary.unlink(missing_ok=True)


class Cache:
    """A content-addressed folder that threads and processes may share."""

    def __init__(self, folder):
        self._folder = Path(folder)

    def fetch(self, key, produce):
        """The bytes stored for `key` (a tuple of all the inputs), made by `produce()` when there are none."""
        name = digest(*key)
        path = self._folder / name[:2] / name[2:]
        if not path.exists():
            path.parent.mkdir(parents=True, exist_ok=True)
            lock_path = path.with_suffix(".lock")
            # The lock only saves doing the same work twice; the atomic write is what keeps entries whole.
            with open(lock_path, "w") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX)
                try:
                    if not path.exists():
                        write_atomically(path, produce())
                finally:
                    lock_path.unlink(missing_ok=True)
        return path.read_bytes()
