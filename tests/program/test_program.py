"""Runs the real executable, named by CORVANTIS_PROGRAM, on an offscreen window. See docs/testing.md."""

import ctypes
import fcntl
import json
import mmap
import os
import random
import re
import select
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
import private_x_server

PROGRAM = os.environ.get("CORVANTIS_PROGRAM", "build/debug/corvantis")
ON_THE_MAP = "AI Can attack?"
DIAMONDS = 77
PATIENCE_SECONDS = 120
UNSAVED = 3  # The status of a game that ended, but whose last save failed.
LONG_PLAY_SECONDS = 75
MOST_PLAY_LOST_SECONDS = 60
# Long enough for a change of size to settle, and for the frames after it to be drawn in part.
SECONDS_TO_SETTLE = 3
# Between two pauses in the background, the flags, the ships and the clocks of the map have moved on.
MOST_SHARE_AN_IDLE_MAP_MOVES = 0.03


class FolderWatch:
    """Hears each step of a write in a folder."""

    MODIFIED, MOVED_IN, CREATED = 0x2, 0x80, 0x100

    def __init__(self, folder):
        libc = ctypes.CDLL(None)
        self.events = libc.inotify_init1(os.O_CLOEXEC)
        libc.inotify_add_watch(self.events, bytes(folder), self.MODIFIED | self.MOVED_IN | self.CREATED)

    def wait(self):
        heard = select.select([self.events], [], [], PATIENCE_SECONDS)[0]
        os.close(self.events)
        assert heard, "the game did not save"


class Display:
    """An X server of its own, with no window manager, whose pixels can be read, and a watch that hears every window
    that is mapped on it."""

    def __init__(self, case):
        server, self.name = private_x_server.start("-fbdir", case.home)
        case.addCleanup(server.wait)
        case.addCleanup(server.terminate)
        with open(case.home / "Xvfb_screen0", "rb") as file:
            self.screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        case.addCleanup(self.screen.close)
        watch = subprocess.Popen(["xev", "-display", self.name, "-root", "-event", "substructure"],
                                 stdout=subprocess.PIPE, text=True)
        self.heard = []
        listener = threading.Thread(target=lambda: self.heard.extend(watch.stdout))
        listener.start()
        case.addCleanup(watch.stdout.close)
        case.addCleanup(listener.join)
        case.addCleanup(watch.wait)
        case.addCleanup(watch.terminate)

    def windows_mapped(self):
        return sum(line.startswith("MapNotify") for line in self.heard)

    def variables(self):
        return {"DISPLAY": self.name, "SDL_VIDEODRIVER": "x11"}

    def run(self, *command):
        return subprocess.run(command, env={"PATH": os.environ["PATH"], "DISPLAY": self.name}, check=True, text=True,
                              capture_output=True, timeout=PATIENCE_SECONDS).stdout

    def window_of(self, game):
        return self.run("xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)).split()[0]

    def focus(self, window):
        self.run("xdotool", "windowfocus", "--sync", window)

    def pixels(self, window):
        """The window's rows of the screen, as the server shows them."""
        fields = dict(line.split("=") for line in self.run("xdotool", "getwindowgeometry", "--shell", window).split())
        left, top, width, height = (int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))
        header, colours, row_bytes = (struct.unpack_from(">I", self.screen, at)[0] for at in (0, 76, 48))
        first = header + 12 * colours + 4 * left
        return [self.screen[first + row * row_bytes:first + row * row_bytes + 4 * width]
                for row in range(top, top + height)]

    def pixels_at_rest(self, window):
        """What the window shows once it has held still for a second."""
        until, pixels = time.monotonic() + PATIENCE_SECONDS, self.pixels(window)
        while time.monotonic() < until:
            time.sleep(1)
            pixels, before = self.pixels(window), pixels
            if pixels == before:
                return pixels
        raise AssertionError("the window never held still")

    def still_pictures(self, window):
        """Takes the focus from the game, so that it stops and soon stops drawing. Gives what the window then shows,
        and what it shows after the game has drawn all of it again, since the server blacked it out."""
        root = re.search(r"Window id: (\S+)", self.run("xwininfo", "-root"))[1]
        self.focus(root)
        shown = self.pixels_at_rest(window)
        self.run("xrefresh", "-black")
        return shown, self.pixels_at_rest(window)


def differing_pixels(picture, other):
    """Pictures of different sizes differ everywhere."""
    if len(picture) != len(other) or len(picture[0]) != len(other[0]):
        return max(len(picture) * len(picture[0]), len(other) * len(other[0])) // 4
    return sum(row[at:at + 4] != other_row[at:at + 4] for row, other_row in zip(picture, other)
               for at in range(0, len(row), 4))


class ProgramCase(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.home / "data"
        self.data.mkdir()
        self.file = self.data / "vaReskGames-Corvantis-Options.json"

    def give_saved_game(self, file=None):
        record = {"firstPlay": False, "playSessions": 1, "premiumCoins": DIAMONDS}
        (file or self.file).write_text(json.dumps({"payload": record}))

    def record(self):
        return json.loads(self.file.read_text())["payload"]

    def launch(self, *arguments, wrapper=(), folder_options=True, cwd=None, **variables):
        """Starts the game; a variable given as None is left out."""
        environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "SDL_VIDEODRIVER": "offscreen",
                       "SDL_AUDIODRIVER": "dummy", "DBUS_SESSION_BUS_ADDRESS": "disabled:", **variables}
        environment = {name: value for name, value in environment.items() if value is not None}
        folders = ["--data-dir", self.data] if folder_options else []
        game = subprocess.Popen([*wrapper, os.path.abspath(PROGRAM), "--verbose", *folders, *arguments],
                                env=environment, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.addCleanup(game.__exit__, None, None, None)
        self.addCleanup(game.kill)
        return game

    def wait_for_map(self, game):
        return self.wait_for(game, ON_THE_MAP)

    def wait_for(self, game, trace):
        said = ""
        while trace not in said:
            line = game.stdout.readline()
            self.assertTrue(line, "the game ended early:\n" + said)
            said += line
        return said

    def keep_in_front(self, game, seconds):
        """Lets the game run, reading all that it says meanwhile so that it never waits to say more."""
        reader = threading.Thread(target=game.stdout.read)
        reader.start()
        time.sleep(seconds)
        return reader

    def finish(self, game, status, patient=False):
        """Waits for the end; a patient wait fails rather than wait for good."""
        said = game.communicate(timeout=PATIENCE_SECONDS if patient else None)[0]
        self.assertEqual(game.returncode, status, said)
        return said

    @staticmethod
    def wait_until(condition):
        until = time.monotonic() + PATIENCE_SECONDS
        while not condition() and time.monotonic() < until:
            time.sleep(0.1)
        return condition()

    def play(self, ending=signal.SIGTERM, status=0):
        """From the start to the map and out again; gives all that the game said."""
        game = self.launch()
        said = self.wait_for_map(game)
        game.send_signal(ending)
        return said + self.finish(game, status)


class Program(ProgramCase):
    def test_what_ends_without_a_game(self):
        for arguments, variables, status, text in [
            (["--help"], {}, 0, "--data-dir"),
            (["--version"], {}, 0, r"^Corvantis \d+\.\d+\.\d+\n$"),
            (["--unheard-of"], {}, 2, "--unheard-of"),
            (["--settings", self.home / "absent.json"], {}, 1, "absent.json"),
            ([], {"SDL_VIDEODRIVER": ""}, 1, "no display"),
        ]:
            with self.subTest(text):
                self.assertRegex(self.finish(self.launch(*arguments, **variables), status), text)
                self.assertEqual(list(self.data.iterdir()), [])

    def folder_contents(self):
        """Every name in the data folder, with its mode and bytes."""
        return {path.relative_to(self.data): (path.lstat().st_mode, path.read_bytes() if path.is_file() else None)
                for path in self.data.rglob("*")}

    def test_a_record_of_a_later_version_is_refused_and_left_as_it_is(self):
        running = self.finish(self.launch("--version"), 0).split()[1]
        *first, last = running.split(".")
        later = ".".join([*first, "1" + "0" * len(last)])  # Later, though its text sorts before this one's.
        record = {"firstPlay": False, "playSessions": 1, "premiumCoins": DIAMONDS}
        newer = json.dumps({"payload": {**record, "realmsBeyondTheSea": ["ATLANTIS"]}, "version": later})
        older = json.dumps({"payload": record})
        backup = self.data / (self.file.name + ".bak")
        for what, in_file, in_backup in [("a later file", newer, older),
                                         ("a damaged file and a later backup", '{"payload": {"firstPl', newer)]:
            with self.subTest(what):
                self.file.write_text(in_file)
                backup.write_text(in_backup)
                backup.chmod(0o600)
                before = self.folder_contents()
                started = time.monotonic()
                said = self.finish(self.launch(), 1, patient=True)
                self.assertLess(time.monotonic() - started, 30, "the refusal took its time")
                self.assertIn(f"saved by Corvantis {later}, which is later than this Corvantis {running}", said)
                self.assertEqual(self.folder_contents(), before)

    def test_a_second_instance_is_refused_and_a_signal_saves(self):
        self.give_saved_game()
        game = self.launch()
        self.wait_for_map(game)
        self.assertIn("already running", self.finish(self.launch(), 1))
        self.assertNotIn("player1", self.record()["scenariosIdleInfo"])
        game.terminate()
        self.finish(game, 0)
        self.assertIn("player1", self.record()["scenariosIdleInfo"])

    def test_a_refused_start_shows_no_window(self):
        display = Display(self)
        # A start that is not refused shows that the watch hears the game's window.
        game = self.launch(**display.variables())
        self.assertTrue(self.wait_until(lambda: display.windows_mapped() > 0), "no window was heard")
        game.terminate()
        self.finish(game, 0)
        shown = display.windows_mapped()

        in_use = os.open(self.data, os.O_RDONLY | os.O_DIRECTORY)
        self.addCleanup(os.close, in_use)
        fcntl.flock(in_use, fcntl.LOCK_EX)
        self.assertIn("already running", self.finish(self.launch(**display.variables()), 1, patient=True))
        fcntl.flock(in_use, fcntl.LOCK_UN)
        for kind, make in [("Is a directory", os.mkdir), ("a named pipe", os.mkfifo)]:
            with self.subTest(kind):
                self.file.unlink()
                make(self.file)
                self.assertIn(kind, self.finish(self.launch(**display.variables()), 1, patient=True))
                if self.file.is_dir():
                    self.file.rmdir()
                else:
                    self.file.unlink()
                self.give_saved_game()
        settings = self.home / "settings.json"
        os.mkfifo(settings)
        said = self.finish(self.launch("--settings", settings, **display.variables()), 1, patient=True)
        self.assertIn("settings.json: it is a named pipe", said)
        time.sleep(1)  # What the server did for a game that ended reaches the watch meanwhile.
        self.assertEqual(display.windows_mapped(), shown)

    def press_full_screen_twice(self, trace, most_moved=0.0):
        """No window manager grants the full screen that F asks for, so the window keeps its size and what it shows."""
        display = Display(self)
        game = self.launch(**display.variables())
        self.wait_for(game, trace)
        heard = []
        reader = threading.Thread(target=lambda: heard.extend(game.stdout))
        reader.start()
        window = display.window_of(game)
        time.sleep(SECONDS_TO_SETTLE)
        shown, expected = display.still_pictures(window)
        self.assertEqual(differing_pixels(shown, expected), 0, "before any press")
        for press in ("to full screen", "back"):
            display.focus(window)
            display.run("xdotool", "key", "f")
            time.sleep(SECONDS_TO_SETTLE)
            self.assertIsNone(game.poll(), f"{press}: the game ended\n" + "".join(heard))
            shown, whole = display.still_pictures(window)
            self.assertEqual(differing_pixels(shown, whole), 0, f"{press}: not what a whole drawing shows")
            self.assertLessEqual(differing_pixels(whole, expected), most_moved * len(whole) * len(whole[0]) / 4,
                                 f"{press}: not the game")
        game.terminate()
        reader.join()
        self.assertEqual(game.wait(), 0, "".join(heard))

    def test_a_change_of_size_over_a_screen_at_rest_shows_the_whole_screen_at_the_new_size(self):
        """Without a window manager the server grants every size at once. The first screen holds still."""
        display = Display(self)
        game = self.launch(**display.variables())
        self.wait_for(game, "with the difficulty choice")
        heard = []
        reader = threading.Thread(target=lambda: heard.extend(game.stdout))
        reader.start()
        window = display.window_of(game)
        display.run("xdotool", "windowmove", "--sync", window, "0", "0")
        time.sleep(SECONDS_TO_SETTLE)
        # Shrunk and grown in each axis, within the server's screen of 800 x 600.
        for width, height in ((331, 420), (331, 600), (260, 600), (700, 600)):
            display.focus(window)
            display.run("xdotool", "windowsize", "--sync", window, str(width), str(height))
            time.sleep(SECONDS_TO_SETTLE)
            shown, whole = display.still_pictures(window)
            self.assertEqual((len(whole[0]) // 4, len(whole)), (width, height))
            self.assertEqual(differing_pixels(shown, whole), 0, f"at {width} x {height}: not a whole drawing")
        game.terminate()
        reader.join()
        self.assertEqual(game.wait(), 0, "".join(heard))

    def test_full_screen_without_a_window_manager_on_the_first_screen(self):
        self.press_full_screen_twice("with the difficulty choice")

    def test_full_screen_without_a_window_manager_on_the_map(self):
        self.give_saved_game()
        self.press_full_screen_twice(ON_THE_MAP, MOST_SHARE_AN_IDLE_MAP_MOVES)

    def test_a_start_with_its_outputs_closed_runs_and_ends_on_a_signal(self):
        display = Display(self)
        self.give_saved_game()
        # As some launchers and desktop files start a program.
        game = self.launch(wrapper=["sh", "-c", 'exec "$@" >&- 2>&-', "sh"], **display.variables())
        self.assertTrue(self.wait_until(lambda: self.record()["playSessions"] == 2), "the start was not counted")
        for stream in (1, 2):
            self.assertEqual(os.readlink(f"/proc/{game.pid}/fd/{stream}"), "/dev/null")
        self.assertTrue(self.wait_until(lambda: display.windows_mapped() > 0), "no window was heard")
        # A game still booting has nothing to save; one in its realm saves as it ends.
        self.assertTrue(self.wait_until(lambda: "player1" in self.record().get("scenariosIdleInfo", {})),
                        "the game did not enter its realm")
        watch = FolderWatch(self.data)
        game.terminate()
        watch.wait()
        self.finish(game, 0, patient=True)

    def test_a_signal_at_any_moment_of_a_start_ends_it_soon_whatever_lies_at_the_saves_names(self):
        # The debug build, with its sanitizers, reads a record near the bound for seconds; the release build ends any
        # of these within a second. Before there was a bound, 94 MB of JSON took minutes and held every signal off.
        most_seconds = 60
        backup = self.data / (self.file.name + ".bak")
        record = {"firstPlay": False, "playSessions": 1, "premiumCoins": DIAMONDS}
        near_bound = json.dumps({"payload": {**record, "market": [{"k": 0}] * 450_000}}, separators=(",", ":")).encode()
        cases = [("94 MB of JSON at the save's name", self.file, b"[" + b'{"k":0},' * 12_000_000 + b'{"k":0}]'),
                 ("a sparse file of 1 GiB at the backup's, and no save", backup, None),
                 ("a record near the bound at the save's name", self.file, near_bound)]
        moments = [(0, signal.SIGTERM), (0.1, signal.SIGINT), (0.5, signal.SIGHUP), (2, signal.SIGTERM)]
        for what, placed, content in cases:
            for delay, ending in moments:
                with self.subTest(what, delay=delay, signal=ending.name):
                    for path in self.data.iterdir():
                        path.unlink()
                    if content is None:
                        with open(placed, "wb") as file:
                            file.truncate(1 << 30)
                    else:
                        placed.write_bytes(content)
                    game = self.launch()
                    time.sleep(delay)
                    game.send_signal(ending)
                    signalled = time.monotonic()
                    try:
                        said = game.communicate(timeout=most_seconds)[0]
                    except subprocess.TimeoutExpired:
                        self.fail(f"the game did not end within {most_seconds} s of the signal")
                    print(f"{what}, {ending.name} after {delay} s: ended {time.monotonic() - signalled:.1f} s later")
                    self.assertIn(game.returncode, (0, -ending), said)
                    self.assertEqual(list(self.data.glob("*.tmp")), [], "a write was left unfinished")
                    # The file that was placed lies whole at its name, as the backup of a save or set aside; the
                    # save is whole, if one was made.
                    kept = [path for path in {placed, backup, *self.data.glob("*.damaged")}
                            if path.exists() and (path.read_bytes() == content if content else
                                                  path.stat().st_size == 1 << 30)]
                    self.assertEqual(len(kept), 1, said)
                    if self.file.exists() and self.file not in kept:
                        self.assertEqual(self.record()["premiumCoins"], DIAMONDS if content == near_bound else 10)

    def test_a_data_folder_renamed_during_play_is_claimed_again(self):
        self.give_saved_game()
        game = self.launch()
        self.wait_for_map(game)
        self.data.rename(self.home / "renamed")
        reader = self.keep_in_front(game, 0)
        self.assertTrue(self.wait_until(self.file.exists), "the game did not save into a folder made anew")
        self.assertIn("already running", self.finish(self.launch(), 1, patient=True))
        game.terminate()
        reader.join()
        self.assertEqual(game.wait(timeout=PATIENCE_SECONDS), 0)
        self.assertEqual(self.record()["premiumCoins"], DIAMONDS)
        self.assertIn("player1", self.record()["scenariosIdleInfo"])

    @unittest.skipUnless(os.geteuid() == 0, "only root can play as another user, from a password file of its own")
    def test_a_start_without_home_keeps_the_game_in_the_home_folder_of_the_user(self):
        player = 4242
        os.chmod(self.home, 0o755)
        home, here, there = self.home / "player", self.home / "here", self.home / "there"
        record = home / ".local/share/corvantis" / self.file.name
        record.parent.mkdir(parents=True)
        self.give_saved_game(record)
        for folder in (here, there):
            folder.mkdir()
        subprocess.run(["chown", "-R", f"{player}:{player}", home, here, there], check=True)
        passwd = self.home / "passwd"

        def give_home(folder):
            # The user comes first, so that it wins over any other of that number.
            entry = f"corvantis-player:x:{player}:{player}::{folder}:/bin/sh\n"
            passwd.write_text(entry + Path("/etc/passwd").read_text())

        give_home(home)
        # The right to read and search every folder lets the player reach a build that only root may read; it
        # writes only where the player may.
        as_player = ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                     'mount --bind "$0" /etc/passwd && user=$1 && shift && '
                     'exec setpriv --reuid=$user --regid=$user --clear-groups '
                     '--inh-caps=+dac_read_search --ambient-caps=+dac_read_search "$@"', passwd, str(player)]
        reach = subprocess.run([*as_player, "test", "-x", os.path.abspath(PROGRAM)], stderr=subprocess.PIPE, text=True)
        if reach.returncode != 0:
            self.skipTest(f"the game cannot be started as another user here: {reach.stderr.strip()}")
        config_file = self.home / "config"
        config_file.write_text("")

        def sessions():
            return json.loads(record.read_text())["payload"]["playSessions"]

        for folder, variables in [(here, {"HOME": None}),
                                  (there, {"HOME": "", "XDG_DATA_HOME": "data", "XDG_CONFIG_HOME": str(config_file)})]:
            with self.subTest(**variables):
                before = sessions()
                game = self.launch(wrapper=as_player, folder_options=False, cwd=folder, **variables)
                reader = self.keep_in_front(game, 0)
                self.assertTrue(self.wait_until(lambda: sessions() == before + 1), "the start began another game")
                game.terminate()
                reader.join()
                self.assertEqual(game.wait(timeout=PATIENCE_SECONDS), 0)
                self.assertEqual(list(folder.iterdir()), [])

        # A user without a home folder has no place for the game but one that is named.
        give_home("")
        said = self.finish(self.launch(wrapper=as_player, folder_options=False, cwd=here, HOME=None), 1, patient=True)
        self.assertIn("no home folder", said)
        self.assertEqual(list(here.iterdir()), [])

    @unittest.skipUnless(os.geteuid() == 0, "only root can give the game a mount namespace of its own")
    def test_a_save_on_the_way_out_that_fails_ends_with_a_status_of_its_own_and_loses_nothing_saved(self):
        self.give_saved_game()
        # The data folder turns read-only for the game alone, which holds for root too, and the test sees what it left.
        alone = ["unshare", "--mount", "--propagation", "private", "sh", "-c", 'mount --bind "$0" "$0" && exec "$@"',
                 self.data]
        game = self.launch(wrapper=alone)
        self.wait_for_map(game)
        # A write that is under way keeps the folder writable until it ends.
        read_only = ["nsenter", "--target", str(game.pid), "--mount", "mount", "-o", "remount,bind,ro", self.data]
        self.assertTrue(self.wait_until(lambda: subprocess.run(read_only, stderr=subprocess.DEVNULL).returncode == 0))
        saved = {file: file.read_bytes() for file in self.data.iterdir()}
        game.terminate()
        said = self.finish(game, UNSAVED, patient=True)
        self.assertRegex(said, "(?m)^corvantis: the game ended, but its last save failed, so your saved game holds "
                         r"the game as it was at \d\d:\d\d:\d\d, .*: Read-only file system$")
        self.assertEqual({file: file.read_bytes() for file in self.data.iterdir()}, saved)
        self.assertEqual(self.record()["premiumCoins"], DIAMONDS)

    def test_every_end_with_another_window_in_front_saves_on_the_way_out(self):
        display = Display(self)
        in_front = subprocess.Popen(["xev", "-display", display.name, "-name", "in front"], stdout=subprocess.DEVNULL)
        self.addCleanup(in_front.wait)
        self.addCleanup(in_front.terminate)
        other = display.run("xdotool", "search", "--sync", "--name", "^in front$").split()[0]
        self.give_saved_game()
        # As root, the data folder can also turn read-only for the game alone while it loses the focus, and writable
        # again before it ends: the save that failed in the background must be made on the way out.
        ends = [(signal.SIGTERM, False), (signal.SIGINT, False), (signal.SIGHUP, False)]
        if os.geteuid() == 0:
            ends.append((signal.SIGTERM, True))
        for ending, refused in ends:
            with self.subTest(ending=ending.name, refused_in_the_background=refused):
                alone = ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                         'mount --bind "$0" "$0" && exec "$@"', self.data]
                game = self.launch(wrapper=alone if refused else (), **display.variables())
                self.wait_for_map(game)
                heard = []
                reader = threading.Thread(target=lambda: heard.extend(game.stdout))
                reader.start()
                display.focus(display.window_of(game))

                def remount(mode):
                    self.assertTrue(self.wait_until(lambda: subprocess.run(
                        ["nsenter", "--target", str(game.pid), "--mount", "mount", "-o", f"remount,bind,{mode}",
                         self.data], stderr=subprocess.DEVNULL).returncode == 0))

                if refused:
                    remount("ro")
                saved = self.file.stat().st_ino
                display.focus(other)
                if refused:
                    self.assertTrue(self.wait_until(lambda: any("could not be written" in line for line in heard)),
                                    "the save as the focus went was not refused")
                    remount("rw")
                else:
                    self.assertTrue(self.wait_until(lambda: self.file.stat().st_ino != saved),
                                    "the game did not save as it lost the focus")
                saved = self.file.stat().st_ino
                game.send_signal(ending)
                status = game.wait(timeout=PATIENCE_SECONDS)
                reader.join()
                self.assertEqual(status, 0, "".join(heard))
                self.assertNotEqual(self.file.stat().st_ino, saved, "the game did not save on the way out")
                self.assertIn("player1", self.record()["scenariosIdleInfo"])

    def test_a_kill_while_it_saves_leaves_the_old_record_or_the_new(self):
        self.give_saved_game()
        self.play(signal.SIGINT)
        kills, cut_short = int(os.environ.get("CORVANTIS_KILLS", 4)), 0
        for kill in range(kills):
            sessions = self.record()["playSessions"]
            if kill % 2:  # In the save on the way out, else in the one that counts the start.
                game = self.launch()
                said = self.wait_for_map(game)
                watch = FolderWatch(self.data)
                game.terminate()
            else:
                watch, game, said = FolderWatch(self.data), self.launch(), ""
            watch.wait()
            until = time.perf_counter() + random.random() ** 3 * 0.004
            while time.perf_counter() < until:
                pass
            game.kill()
            self.assertNotRegex(said + self.finish(game, -signal.SIGKILL), "Your saved game|Cannot Unserialize")
            cut_short += any(self.data.glob(f"{self.file.name}.*.tmp"))

            record = self.record()
            self.assertIn(record["playSessions"], (sessions + 1,) if kill % 2 else (sessions, sessions + 1))
            self.assertEqual(record["premiumCoins"], DIAMONDS)
            self.assertIn("player1", record["scenariosIdleInfo"])
        self.assertNotIn("Your saved game", self.play(signal.SIGHUP))
        print(f"{kills} kills, {cut_short} of them in the middle of a write")

    def test_a_game_left_in_front_and_killed_loses_at_most_a_minute(self):
        self.give_saved_game()  # Without the realm, which its set-up adds while the welcome-back summary waits.
        game = self.launch()
        self.wait_for_map(game)
        reader = self.keep_in_front(game, LONG_PLAY_SECONDS)
        game.kill()
        killed = time.time()
        reader.join()
        self.assertEqual(game.wait(), -signal.SIGKILL)
        self.assertLessEqual(killed - self.file.stat().st_mtime, MOST_PLAY_LOST_SECONDS)
        self.assertIn("player1", self.record()["scenariosIdleInfo"])


class Machine(ProgramCase):
    """These mount a disk and use strace, which not every machine allows."""

    def mount(self, options):
        subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", self.data], check=True)

    def setUp(self):
        super().setUp()
        self.mount("size=512k")
        self.addCleanup(subprocess.run, ["umount", self.data])
        self.give_saved_game()
        self.play()

    def expect_refusal(self, reason, relief):
        """Nothing changes while writes are refused, and the running game saves once they work again."""
        before = {file: file.read_bytes() for file in self.data.iterdir()}
        sessions = self.record()["playSessions"]
        said = self.play(status=UNSAVED)
        self.assertEqual(said.count("Your saved game could not be written"), 1)
        self.assertIn("its last save failed, so your saved game holds nothing of this session, which is lost: ", said)
        self.assertEqual({file: file.read_bytes() for file in self.data.iterdir()}, before)

        game = self.launch()
        self.assertIn(reason, self.wait_for_map(game))
        relief()
        game.terminate()
        self.finish(game, 0)
        self.assertEqual(self.record()["playSessions"], sessions + 1)

    def test_a_full_disk(self):
        ballast = self.data / "ballast"
        with self.assertRaises(OSError):
            ballast.write_bytes(bytes(1 << 20))
        self.expect_refusal("No space left on device", ballast.unlink)

    def test_a_record_found_damaged_on_a_full_disk_is_kept_once_there_is_room(self):
        found = self.file.read_text()
        damaged = found.replace("provincesOwneday2%3AP1h", "provincesOwneday2%3AQ1h")  # A province the realm lacks.
        self.assertNotEqual(damaged, found)
        self.file.write_text(damaged)
        ballast = self.data / "ballast"
        with self.assertRaises(OSError):
            ballast.write_bytes(bytes(1 << 20))

        game = self.launch()
        said = self.wait_for_map(game)
        ballast.unlink()
        game.terminate()
        said += self.finish(game, 0)
        self.assertIn("could not be kept as it was", said)
        kept = [file.read_text() for file in self.data.glob("*.damaged")]
        self.assertTrue(kept == [damaged], f"{len(kept)} files kept, and not as they were found")
        self.assertTrue(self.file.read_text() != damaged, "the save at the end did not come after the copy")

    def test_a_read_only_folder(self):
        self.mount("remount,ro")
        self.expect_refusal("Read-only file system", lambda: self.mount("remount,rw"))

    def test_no_network_socket_is_opened(self):
        calls = self.home / "calls"
        tracer = ["strace", "-D", "-f", "-e", "trace=%network", "-o", calls]
        game = self.launch(wrapper=tracer, ASAN_OPTIONS="detect_leaks=0")  # The leak check cannot run under a tracer.
        self.wait_for_map(game)
        time.sleep(5)
        game.terminate()
        self.finish(game, 0)
        self.assertIn("SIGTERM", calls.read_text())
        self.assertNotRegex(calls.read_text(), "AF_INET|AF_PACKET")


if __name__ == "__main__":
    unittest.main()
