"""Starts an X server of the caller's own (Xvfb, with nothing else on it) on a display number that the server picks.

Imported, `start` gives the server's process and the display's name. Run as a program, it writes the display's name
on a line, keeps the server until its input closes, and then ends it; its arguments go to Xvfb. A test in another
language starts it so, with its input a pipe that closes when the test ends, however it ends.
"""

import os
import select
import signal
import subprocess
import sys
import time

# Servers that start at the same moment may race for a display number, and the loser gives up.
ATTEMPTS = 5
SECONDS_TO_TELL = 30


def told_number(reading):
    """The line that the server writes once it listens, or "" when it ends or takes too long to tell it."""
    told = b""
    until = time.monotonic() + SECONDS_TO_TELL
    while not told.endswith(b"\n"):
        left = until - time.monotonic()
        if left <= 0 or not select.select([reading], [], [], left)[0]:
            return ""
        chunk = os.read(reading, 64)
        if not chunk:
            return ""
        told += chunk
    return told.decode().strip()


def start(*arguments):
    """Xvfb with a screen of 800 x 600 and these further arguments: its process and its display's name."""
    for attempt in range(ATTEMPTS):
        reading, given = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(given), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                                   *arguments], pass_fds=[given], stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(given)
        try:
            number = told_number(reading)
        finally:
            os.close(reading)
        if number:
            return server, ":" + number
        server.terminate()
        server.wait()
        time.sleep(0.1 * (attempt + 1))
    raise RuntimeError(f"Xvfb did not start in {ATTEMPTS} attempts")


def main():
    # So that a signal to end, too, ends the server first.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        server, name = start(*sys.argv[1:])
    except RuntimeError as error:
        print(error, file=sys.stderr)
        return 1
    try:
        print(name, flush=True)
        sys.stdin.buffer.read()
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
