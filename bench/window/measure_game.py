"""Measures the game's start-up time, memory and idle CPU in a real window, on a private Xvfb display, in turns with
an empty SDL window and, where it is installed, with an unrelated game as a yardstick.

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
YARDSTICK = Path("/usr/games/openttd")
# The button that closes the welcome-back summary, in the window's coordinates.
CONTINUE_BUTTON = ("196", "488")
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


def cpu_percent(pid):
    def used():
        fields = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    before, start = used(), time.monotonic()
    time.sleep(SAMPLE_SECONDS)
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


def at_rest(command, env, other_window, click):
    with running(command, env) as program:
        time.sleep(SETTLE_SECONDS)
        window = output(env, "xdotool", "getactivewindow").strip()
        if click:
            output(env, "xdotool", "mousemove", "--window", window, *click, "click", "1")
            time.sleep(2)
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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the folder of corvantis, empty_window and store_late_game")
    parser.add_argument("--starts", type=int, default=6, help="how often each program is started (at least 2)")
    options = parser.parse_args()
    if missing := [tool for tool in ("Xvfb", "openbox", "xdotool", "xprop") if not shutil.which(tool)]:
        raise SystemExit(f"No figures from a real window: {', '.join(missing)} not installed.")

    game, empty = options.build / "corvantis", options.build / "empty_window"
    for program in [game, empty] + [YARDSTICK] * YARDSTICK.exists():
        with desktop() as (env, screen):
            if program == game:
                output(env, options.build / "store_late_game", env["XDG_DATA_HOME"])
            result = first_frames([program], env, screen, options.starts)
            result |= at_rest([program], env, [empty], CONTINUE_BUTTON if program == game else None)
        result["load"] = os.getloadavg()[0]
        print(f"{program.name:14}", *(f"{key}={value:.2f}" for key, value in result.items()), flush=True)


if __name__ == "__main__":
    main()
