"""Measures the game's start-up time, memory and idle CPU in a real window, on a private Xvfb display, in turns with
an empty SDL window and, where it is installed, with an unrelated game as a yardstick. Then, in rounds, the CPU that
the game takes in front on its welcome-back summary, the map, the economy and a duel, and the time from a click to its
picture, also that of the economy's close after a rest, in its own window and in full screen, beside another build of
it where one is given. The yardstick's menu runs meanwhile on a display of its own, in a window or in full screen as
the game, and each of the game's figures is also given as a share of the yardstick's over the same seconds.

Needs the packages xvfb, openbox, xdotool and x11-utils; the yardstick is Debian's openttd with openttd-opengfx.
"""
import argparse
import contextlib
import ctypes
import mmap
import os
import shutil
import statistics
import struct
import subprocess
import tempfile
import time
from pathlib import Path

SETTLE_SECONDS = 6
SAMPLE_SECONDS = 10
# A duel is short, and its measurement must end before it does.
DUEL_SECONDS = 5
# How long the economy rests before it is closed a second time.
REST_SECONDS = 15
YARDSTICK = Path("/usr/games/openttd")
YARDSTICK_FULL_SCREEN = "[misc]\nfullscreen = true\nresolution = 1280,1024\n"
SCREEN_SIZE = (1280, 1024)
STAGE_SIZE = (480, 800)
# A click that leads to another screen changes at least this share of the window's pixels; animation alone does not.
LEAST_CHANGE = 0.05
# A title bar would count as the first frame.
NO_DECORATIONS = """<openbox_config xmlns="http://openbox.org/3.4/rc">
<theme><keepBorder>no</keepBorder><animateIconify>no</animateIconify></theme>
<applications><application class="*"><decor>no</decor></application></applications>
</openbox_config>"""


@contextlib.contextmanager
def running(command, env, stderr_to=subprocess.DEVNULL, **options):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=stderr_to, **options)
    try:
        yield process
    finally:
        process.terminate()
        try:
            process.wait(3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def output(env, *command):
    return subprocess.run(command, env=env, text=True, capture_output=True, check=True).stdout


@contextlib.contextmanager
def desktop():
    """Yields the environment of a throw-away home and display, and the display's pixels."""
    with contextlib.ExitStack() as stack:
        home = stack.enter_context(tempfile.TemporaryDirectory())
        env = {"PATH": os.environ["PATH"], "HOME": home, "XDG_RUNTIME_DIR": home, "XDG_DATA_HOME": f"{home}/data",
               "XDG_CACHE_HOME": f"{home}/cache", "LANG": "C.UTF-8", "SDL_AUDIODRIVER": "dummy", "ALSOFT_DRIVERS": "null"}
        answer, question = os.pipe()
        stack.enter_context(running(["Xvfb", "-displayfd", str(question), "-screen", "0", "1280x1024x24", "-br",
                                     "-nocursor", "-noreset", "-fbdir", home], env, pass_fds=[question]))
        os.close(question)
        with open(answer) as pipe:
            env["DISPLAY"] = ":" + pipe.readline().strip()
        Path(home, "rc.xml").write_text(NO_DECORATIONS)
        stack.enter_context(running(["openbox", "--config-file", f"{home}/rc.xml"], env))
        time.sleep(1)
        with open(f"{home}/Xvfb_screen0", "rb") as file:
            yield env, mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)


def cpu_percents(pids, seconds=SAMPLE_SECONDS):
    """The share of a core that all the threads of each process take together, over the same seconds."""
    def used(pid):
        fields = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    before, start = [used(pid) for pid in pids], time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    return [100 * (used(pid) - earlier) / elapsed for pid, earlier in zip(pids, before)]


def cpu_percent(pid, seconds=SAMPLE_SECONDS):
    return cpu_percents([pid], seconds)[0]


def resident_mib(pid):
    return int(Path(f"/proc/{pid}/statm").read_text().split()[1]) * mmap.PAGESIZE / 2**20


def seconds_to_picture(screen, start, program):
    header_size, colours = (struct.unpack_from(">I", screen, at)[0] for at in (0, 76))
    first_green = header_size + 12 * colours + 1
    while program.poll() is None and time.monotonic() < start + 60:
        greens = screen[first_green::4 * 37]
        if len(greens) - greens.count(0) > len(greens) // 500:
            return time.monotonic() - start
        time.sleep(0.005)
    raise SystemExit(f"{program.args[0]} drew nothing")


def first_frames(command, env, screen, starts):
    """The first start fills the graphics driver's shader cache, so it is told apart from the later ones."""
    seconds = []
    for _ in range(starts):
        start = time.monotonic()
        with running(command, env) as program:
            seconds.append(seconds_to_picture(screen, start, program))
            time.sleep(0.5)
        time.sleep(0.5)
    return {"very_first_frame_s": seconds[0], "first_frame_s": statistics.median(seconds[1:])}


def store_late_game(build, env):
    """Stores the late game in a fresh data folder, with the build's own helper, since a build refuses a record saved
    by a later version; returns where its buttons lie on the stage."""
    shutil.rmtree(env["XDG_DATA_HOME"], ignore_errors=True)
    helper = build / "store_late_game"
    if not helper.exists():
        raise SystemExit(f"{helper} is missing: build the targets corvantis and store_late_game of that build first")
    stored = subprocess.run([helper, env["XDG_DATA_HOME"]], env=env, text=True, capture_output=True)
    if stored.returncode != 0:
        raise SystemExit(f"{helper} failed with status {stored.returncode}:\n{stored.stderr.strip()}")
    buttons = {}
    for line in stored.stdout.splitlines():
        name, x, y = line.split()
        buttons[name] = (float(x), float(y))
    return buttons


@contextlib.contextmanager
def started(command, env):
    """Yields the game and its window once it has settled, or ends the script with what the game said when it did
    not start or shows no window."""
    with tempfile.TemporaryFile("w+") as said, running(command, env, stderr_to=said) as program:
        time.sleep(SETTLE_SECONDS)
        window = subprocess.run(["xdotool", "getactivewindow"], env=env, text=True, capture_output=True).stdout.strip()
        if program.poll() is not None or not window:
            ending = "ended with status {}".format(program.returncode) if program.poll() is not None else "runs on"
            said.seek(0)
            told = "".join(said.readlines()[-10:]).strip() or "nothing"
            raise SystemExit(f"{command[0]} did not start: it shows no window and {ending}. It said:\n{told}")
        yield program, window


def window_geometry(env, window):
    fields = dict(line.split("=") for line in output(env, "xdotool", "getwindowgeometry", "--shell", window).split())
    return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])


def window_samples(screen, geometry, step=7):
    """The green of every `step`th pixel of every `step`th row of the window, as the game's own renderer placed them."""
    header_size, colours, bytes_per_line = (struct.unpack_from(">I", screen, at)[0] for at in (0, 76, 48))
    left, top, width, height = geometry
    first = header_size + 12 * colours + 1
    return b"".join(screen[first + row * bytes_per_line + 4 * left:first + row * bytes_per_line + 4 * (left + width):
                           4 * step] for row in range(top, top + height, step))


def changed_share(before, after):
    return sum(old != new for old, new in zip(before, after)) / len(before)


class Pointer:
    """Clicks through the X server's test extension, so that the moment of a click is known to the millisecond."""

    def __init__(self, env):
        self._x11, self._test = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXtst.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._test.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self._display = self._x11.XOpenDisplay(env["DISPLAY"].encode())
        if not self._display:
            raise SystemExit(f"cannot open the display {env['DISPLAY']}")

    def click(self):
        """Returns the moment of the press."""
        pressed = time.monotonic()
        self._test.XTestFakeButtonEvent(self._display, 1, True, 0)
        self._test.XTestFakeButtonEvent(self._display, 1, False, 0)
        self._x11.XSync(self._display, False)
        return pressed

    def close(self):
        self._x11.XCloseDisplay(self._display)


def click(env, screen, window, stage_point, settle=2, leads_on=True):
    """Clicks a point of the stage, placed as the game places the stage in its window, and fails unless the window
    then shows another screen. Returns the seconds from the press to the first picture of the window in which that
    share of it has changed. A click that only opens a tooltip is checked by the one after it, and returns None."""
    geometry = window_geometry(env, window)
    width, height = geometry[2:]
    scale = min(width / STAGE_SIZE[0], height / STAGE_SIZE[1])
    x = round((width - STAGE_SIZE[0] * scale) / 2) + stage_point[0] * scale
    output(env, "xdotool", "mousemove", "--window", window, str(round(x)), str(round(stage_point[1] * scale)))
    # A button that the pointer is over may look so.
    time.sleep(0.3)
    pointer = Pointer(env)
    try:
        before = window_samples(screen, geometry)
        pressed, shown = pointer.click(), None
        while time.monotonic() < pressed + settle:
            if shown is None and changed_share(before, window_samples(screen, geometry)) >= LEAST_CHANGE:
                shown = time.monotonic() - pressed
            time.sleep(0.001 if shown is None else 0.05)
    finally:
        pointer.close()
    if leads_on and changed_share(before, window_samples(screen, geometry)) < LEAST_CHANGE:
        raise SystemExit(f"the screen did not change after a click at {stage_point} of the stage")
    return shown if leads_on else None


@contextlib.contextmanager
def yardstick(full_screen):
    """Yields the process of the yardstick on its menu, on a display of its own; None when it is not installed."""
    if not YARDSTICK.exists():
        yield None
        return
    with desktop() as (env, _):
        config = Path(env["HOME"], "openttd.cfg")
        config.write_text(YARDSTICK_FULL_SCREEN if full_screen else "")
        with running([YARDSTICK, "-x", "-c", config], env) as program:
            time.sleep(SETTLE_SECONDS)
            yield program


def in_front(build, env, screen, full_screen, other=None):
    """The CPU that the game takes in front on each of its screens, all the threads of the process, with that of the
    other process over the same seconds; and the seconds from each click that leads to another screen to its picture."""
    buttons = store_late_game(build, env)
    result, clicks = {}, []
    game = build / "corvantis"

    def measure(name, seconds=SAMPLE_SECONDS):
        pids = [program.pid] + ([other.pid] if other else [])
        figures = cpu_percents(pids, seconds)
        result[f"{name}_%"] = figures[0]
        if other:
            result[f"{name}_{YARDSTICK.name}_%"] = figures[1]
            result[f"{name}_ratio"] = figures[0] / figures[1]

    def click_on(button, **options):
        seconds = click(env, screen, window, buttons[button], **options)
        if seconds is not None:
            clicks.append(1000 * seconds)

    with started([game], env) as (program, window):
        if full_screen:
            output(env, "xdotool", "key", "--window", window, "F1")
            time.sleep(2)
            if window_geometry(env, window)[2:] != SCREEN_SIZE:
                raise SystemExit("the game did not go full screen")
        measure("summary")
        click_on("summary_close")
        measure("map")
        click_on("castle", settle=0.3, leads_on=False)
        click_on("castle")
        measure("economy")
        click_on("economy_close")
        # Beyond the seconds for which the renderer keeps what does not show.
        click_on("castle", settle=0.3, leads_on=False)
        click_on("castle")
        time.sleep(REST_SECONDS)
        rested_close = click(env, screen, window, buttons["economy_close"])
        click_on("battlefield", settle=1, leads_on=False)
        click_on("attack")
        click_on("fight", settle=0.5)
        measure("duel", DUEL_SECONDS)
    return result | {"click_least_ms": min(clicks), "click_median_ms": statistics.median(clicks),
                     "click_most_ms": max(clicks), "rested_close_ms": 1000 * rested_close}


def at_rest(command, env, screen, other_window, stage_point=None):
    with started(command, env) as (program, window):
        if stage_point:
            click(env, screen, window, stage_point)
        result = {"front_cpu_%": cpu_percent(program.pid), "rss_mib": resident_mib(program.pid)}

        with running(other_window, env):
            time.sleep(SETTLE_SECONDS)
            if output(env, "xdotool", "getactivewindow").strip() == window:
                raise SystemExit("the window kept the focus")
            result["unfocused_cpu_%"] = cpu_percent(program.pid)

        output(env, "xdotool", "windowminimize", window)
        time.sleep(2)
        if "Iconic" not in output(env, "xprop", "-id", window, "WM_STATE"):
            raise SystemExit("the window did not minimise")
        result["minimised_cpu_%"] = cpu_percent(program.pid)
        return result


def print_result(name, result):
    result["load"] = os.getloadavg()[0]
    print(f"{name:14}", *(f"{key}={value:.2f}" for key, value in result.items()), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the folder of corvantis, empty_window and store_late_game")
    parser.add_argument("--beside", type=Path,
                        help="the folder of another build, with its corvantis and store_late_game, measured in turns")
    parser.add_argument("--starts", type=int, default=6, help="how often each program is started (at least 2)")
    parser.add_argument("--rounds", type=int, default=3, help="how often the game is measured in front")
    options = parser.parse_args()
    if missing := [tool for tool in ("Xvfb", "openbox", "xdotool", "xprop") if not shutil.which(tool)]:
        raise SystemExit(f"No figures from a real window: {', '.join(missing)} not installed.")

    game, empty = options.build / "corvantis", options.build / "empty_window"
    # Each build stores the late game with its own helper: the same game, in the version that it reads.
    builds = [options.build] + [options.beside] * bool(options.beside)
    for build in builds:
        if missing := [name for name in ("corvantis", "store_late_game") if not (build / name).exists()]:
            raise SystemExit(f"{build} lacks {' and '.join(missing)}: build those targets of its release preset")
    for program in [game, empty] + [YARDSTICK] * YARDSTICK.exists():
        with desktop() as (env, screen):
            summary_close = store_late_game(options.build, env)["summary_close"] if program == game else None
            result = first_frames([program], env, screen, options.starts)
            result |= at_rest([program], env, screen, [empty], summary_close)
        print_result(program.name, result)

    rounds = {}
    for _ in range(options.rounds):
        for full_screen in (False, True):
            for build in builds:
                # The yardstick's menu plays a demo whose cost changes over its first minutes, so each build is measured
                # beside one that has just started.
                with yardstick(full_screen) as other, desktop() as (env, screen):
                    result = in_front(build, env, screen, full_screen, other)
                name = f"{build / 'corvantis'} {'full screen' if full_screen else 'window'}"
                print_result(name, result)
                rounds.setdefault(name, []).append(result)
    for name, results in rounds.items():
        medians = {key: statistics.median(result[key] for result in results) for key in results[0]}
        medians["click_least_ms"] = min(result["click_least_ms"] for result in results)
        medians["click_most_ms"] = max(result["click_most_ms"] for result in results)
        print_result(f"{name}, median of {len(results)} rounds", medians)


if __name__ == "__main__":
    main()
