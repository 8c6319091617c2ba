"""Measures the game's start-up time, memory and idle CPU in a real window, on a private Xvfb display, in turns with
an empty SDL window and, where it is installed, with an unrelated game as a yardstick. Then the CPU that the game
takes in front on its welcome-back summary, the map, the economy and a duel, in its own window and in full screen,
beside another build of it where one is given.

Needs the packages xvfb, openbox, xdotool and x11-utils.
"""
import argparse
import contextlib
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
YARDSTICK = Path("/usr/games/openttd")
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
def running(command, env, **options):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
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


def cpu_percent(pid, seconds=SAMPLE_SECONDS):
    """The share of a core that all the process's threads take together."""
    def used():
        fields = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    before, start = used(), time.monotonic()
    time.sleep(seconds)
    return 100 * (used() - before) / (time.monotonic() - start)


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
    """Stores the late game in a fresh data folder, and returns where its buttons lie on the stage."""
    shutil.rmtree(env["XDG_DATA_HOME"], ignore_errors=True)
    buttons = {}
    for line in output(env, build / "store_late_game", env["XDG_DATA_HOME"]).splitlines():
        name, x, y = line.split()
        buttons[name] = (float(x), float(y))
    return buttons


def window_geometry(env, window):
    fields = dict(line.split("=") for line in output(env, "xdotool", "getwindowgeometry", "--shell", window).split())
    return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])


def window_pixels(screen, geometry):
    """The window's rows of the display's pixels, as the game's own renderer placed them."""
    header_size, colours, bytes_per_line = (struct.unpack_from(">I", screen, at)[0] for at in (0, 76, 48))
    left, top, width, height = geometry
    first = header_size + 12 * colours
    return [screen[first + row * bytes_per_line + 4 * left:first + row * bytes_per_line + 4 * (left + width)]
            for row in range(top, top + height)]


def click(env, screen, window, stage_point, settle=2, leads_on=True):
    """Clicks a point of the stage, placed as the game places the stage in its window, and fails unless the window
    then shows another screen. A click that only opens a tooltip is checked by the one after it."""
    geometry = window_geometry(env, window)
    width, height = geometry[2:]
    scale = min(width / STAGE_SIZE[0], height / STAGE_SIZE[1])
    x = round((width - STAGE_SIZE[0] * scale) / 2) + stage_point[0] * scale
    before = window_pixels(screen, geometry)
    output(env, "xdotool", "mousemove", "--window", window, str(round(x)), str(round(stage_point[1] * scale)),
           "click", "1")
    time.sleep(settle)
    after = window_pixels(screen, geometry)
    changed = sum(old[at:at + 4] != new[at:at + 4] for old, new in zip(before, after) for at in range(0, len(old), 4 * 7))
    if leads_on and changed < LEAST_CHANGE * width * height / 7:
        raise SystemExit(f"the screen did not change after a click at {stage_point} of the stage")


def in_front(build, game, env, screen, full_screen):
    """The CPU that the game takes in front on each of its screens: all the threads of the process."""
    buttons = store_late_game(build, env)
    with running([game], env) as program:
        time.sleep(SETTLE_SECONDS)
        window = output(env, "xdotool", "getactivewindow").strip()
        if full_screen:
            output(env, "xdotool", "key", "--window", window, "F1")
            time.sleep(2)
            if window_geometry(env, window)[2:] != SCREEN_SIZE:
                raise SystemExit("the game did not go full screen")
        result = {"summary_%": cpu_percent(program.pid)}
        click(env, screen, window, buttons["summary_close"])
        result["map_%"] = cpu_percent(program.pid)
        click(env, screen, window, buttons["castle"], settle=0.3, leads_on=False)
        click(env, screen, window, buttons["castle"])
        result["economy_%"] = cpu_percent(program.pid)
        click(env, screen, window, buttons["economy_close"])
        click(env, screen, window, buttons["battlefield"], settle=1, leads_on=False)
        click(env, screen, window, buttons["attack"])
        click(env, screen, window, buttons["fight"], settle=0.5)
        result["duel_%"] = cpu_percent(program.pid, DUEL_SECONDS)
        return result


def at_rest(command, env, screen, other_window, stage_point=None):
    with running(command, env) as program:
        time.sleep(SETTLE_SECONDS)
        window = output(env, "xdotool", "getactivewindow").strip()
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
    parser.add_argument("--beside", type=Path, help="the folder of another build of corvantis, measured in turns")
    parser.add_argument("--starts", type=int, default=6, help="how often each program is started (at least 2)")
    options = parser.parse_args()
    if missing := [tool for tool in ("Xvfb", "openbox", "xdotool", "xprop") if not shutil.which(tool)]:
        raise SystemExit(f"No figures from a real window: {', '.join(missing)} not installed.")

    game, empty = options.build / "corvantis", options.build / "empty_window"
    for program in [game, empty] + [YARDSTICK] * YARDSTICK.exists():
        with desktop() as (env, screen):
            summary_close = store_late_game(options.build, env)["summary_close"] if program == game else None
            result = first_frames([program], env, screen, options.starts)
            result |= at_rest([program], env, screen, [empty], summary_close)
        print_result(program.name, result)

    # The other build stores no game: the helper of this one does, so that both play the same.
    games = [game] + [options.beside / "corvantis"] * bool(options.beside)
    for full_screen in (False, True):
        for each in games:
            with desktop() as (env, screen):
                result = in_front(options.build, each, env, screen, full_screen)
            print_result(f"{each} {'full screen' if full_screen else 'window'}", result)


if __name__ == "__main__":
    main()
