"""Installs the build named by CORVANTIS_BUILD_DIR into a staging folder, laid out as the .deb is, and checks what the
desktop and Debian read there."""

import gzip
import json
import os
import re
import shlex
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

SOURCES = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("CORVANTIS_BUILD_DIR", "build/debug"))
SYSTEM_FONTS = Path(os.environ.get("CORVANTIS_SYSTEM_FONTS", "/usr/share/fonts/truetype/vollkorn"))
PREFIX = Path("/usr")


class InstallationTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.stage = Path(tempfile.mkdtemp())
        subprocess.run(["cmake", "--install", BUILD, "--prefix", PREFIX], check=True, capture_output=True,
                       env={**os.environ, "DESTDIR": str(cls.stage)})
        cls.usr = cls.stage / PREFIX.relative_to("/")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.stage)

    def test_the_fonts_are_relative_links_to_the_systems_files(self):
        fonts = self.usr / "share/corvantis/assets/fonts"
        links = sorted(fonts.iterdir())
        self.assertTrue(links)
        for link in links:
            with self.subTest(link.name):
                self.assertTrue(link.is_symlink())
                self.assertFalse(os.readlink(link).startswith("/"))
                # Where the link leads once the staging folder is the root.
                installed = PREFIX / link.relative_to(self.usr)
                self.assertEqual(Path(os.path.normpath(installed.parent / os.readlink(link))), SYSTEM_FONTS / link.name)
                self.assertTrue((SYSTEM_FONTS / link.name).is_file())

    def test_the_icon_comes_in_every_size_that_its_folder_names(self):
        icons = self.usr / "share/icons/hicolor"
        sizes = sorted(folder.name for folder in icons.iterdir() if folder.name != "scalable")
        self.assertIn("16x16", sizes)
        self.assertIn("256x256", sizes)
        for size in sizes:
            with self.subTest(size), Image.open(icons / size / "apps/corvantis.png") as png:
                self.assertEqual("x".join(map(str, png.size)), size)
        self.assertTrue((icons / "scalable/apps/corvantis.svg").read_text().startswith("<svg "))

    def test_debian_and_the_software_centres_find_their_files(self):
        for name in ("share/man/man6/corvantis.6.gz", "share/doc/corvantis/changelog.gz"):
            with self.subTest(name), gzip.open(self.usr / name) as file:
                self.assertTrue(file.read())
        self.assertTrue((self.usr / "share/doc/corvantis/copyright").read_text().startswith("Format: "))
        self.assertTrue(os.access(self.usr / "games/corvantis", os.X_OK))
        metainfo = self.usr / "share/metainfo/game.corvantis.Corvantis.metainfo.xml"
        self.assertIn("<launchable type=\"desktop-id\">corvantis.desktop</launchable>", metainfo.read_text())
        self.assertTrue((self.usr / "share/applications/corvantis.desktop").is_file())
        if shutil.which("appstreamcli"):
            subprocess.run(["appstreamcli", "validate", "--no-net", metainfo], check=True, capture_output=True)
        # What a package is made of holds no record of an install: dpkg keeps its own.
        self.assertFalse((self.usr / "share/corvantis/installed-paths").exists())

    def test_help_the_manual_page_the_menu_the_software_centres_and_the_package_give_one_description(self):
        help_text = subprocess.run([self.usr / "games/corvantis", "--help"], check=True, capture_output=True,
                                   text=True).stdout
        page = manual_page(self.usr)
        desktop = (self.usr / "share/applications/corvantis.desktop").read_text()
        metainfo = (self.usr / "share/metainfo/game.corvantis.Corvantis.metainfo.xml").read_text()
        package = (BUILD / "CPackConfig.cmake").read_text()
        description = help_text.splitlines()[0]
        self.assertIn("game", description)
        self.assertIn(f"\n.SH NAME\ncorvantis \\- {description}\n", page)
        self.assertIn(f"\nComment={description}\n", desktop)
        self.assertIn(f"<summary>{description}</summary>", metainfo)
        self.assertIn(f'set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "{description}")', package)

    def test_the_manual_page_is_dated_and_numbered_by_the_changelog_and_points_to_the_players_readme(self):
        # The latest entry comes first, with its version on its first line and its date on its trailer.
        lines = (SOURCES / "packaging/changelog").read_text().splitlines()
        head = lines[0]
        trailer = next(line for line in lines if line.startswith(" -- "))
        version = re.match(r"corvantis \((.+?)\)", head)[1]
        day = subprocess.run(["date", "--utc", "--date", trailer.split(">  ")[1], "+%Y-%m-%d"], check=True,
                             capture_output=True, text=True).stdout.strip()
        page = manual_page(self.usr)
        self.assertEqual(page.splitlines()[0], f'.TH CORVANTIS 6 {day} "Corvantis {version}" "Games"')
        see_also = page.split(".SH SEE ALSO\n")[1]
        self.assertIn("/usr/share/doc/corvantis/README.md.gz", see_also)
        self.assertTrue((self.usr / "share/doc/corvantis/README.md.gz").is_file())

    def test_the_assets_are_exactly_what_the_sources_make(self):
        installed = self.usr / "share/corvantis/assets"
        cooked = json.loads((BUILD / "assets/.cooked.json").read_text())
        expected = {path.relative_to(SOURCES / "assets").as_posix() for path in files_under(SOURCES / "assets")}
        expected |= {name for step in cooked.values() for name in step["files"]}
        expected |= {f"fonts/{font.name}" for font in (BUILD / "assets/fonts").iterdir()}
        self.assertEqual({path.relative_to(installed).as_posix() for path in files_under(installed)}, expected)

    def test_the_players_readme_links_only_to_what_is_installed_beside_it(self):
        docs = self.usr / "share/doc/corvantis"
        with gzip.open(docs / "README.md.gz", "rt") as file:
            readme = file.read()
        self.assertNotIn("scripts/", readme)
        links = re.findall(r"\]\(([^)]+)\)", readme)
        self.assertIn("settings.md.gz", links)
        for link in links:
            with self.subTest(link):
                self.assertTrue((docs / link).is_file())

    def test_the_manual_page_describes_every_option_and_every_file_of_the_data_folder(self):
        page = manual_page(self.usr).replace("\\-", "-")
        sections = dict(re.findall(r"^\.SH (.+)\n((?:(?!\.SH ).*\n)*)", page, re.MULTILINE))
        help_text = subprocess.run([self.usr / "games/corvantis", "--help"], check=True, capture_output=True,
                                   text=True).stdout
        options = re.findall(r"^\s+(-\S+)", help_text, re.MULTILINE)
        self.assertIn("--version", " ".join(options))
        for option in (name for listed in options for name in listed.split(",")):
            with self.subTest(option):
                self.assertRegex(sections["OPTIONS"], rf"\.B[IR]? .*{re.escape(option)}\b")
        # The data folder's table in the settings notes, which are installed beside the README.
        table = (SOURCES / "docs/settings.md").read_text().split("## The data folder")[1]
        names = [name for row in re.findall(r"^\| ([^|]+)\|", table, re.MULTILINE)
                 for name in re.findall(r"`\*?([^`]+)`", row)]
        self.assertIn(".damaged", names)
        for name in names:
            with self.subTest(name):
                self.assertIn(name, sections["FILES"])
        for variable in ("XDG_DATA_HOME", "XDG_CONFIG_HOME"):
            self.assertIn(variable, sections["ENVIRONMENT"])


# Prefixes that a file system takes, whose paths a CMake list, a reader of ASCII or a shell would cut or misread.
PREFIXES = ("Program Files/usr", "Jeux été/usr", "semi;colon/usr", "un[balanced/usr", "[brackets]/usr",
            "it's \"quoted\"/usr")


class RemovalTest(unittest.TestCase):
    """An install straight onto the system, under prefixes whose paths hold what a list or a reader may cut and where
    others' files lie, over earlier installs, and the README's command that removes it."""

    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.use_prefix(PREFIXES[0])

    def use_prefix(self, name):
        self.prefix = self.scratch / name
        # What was there before: the folder of games that Debian makes, and another program's menu entry.
        (self.prefix / "games").mkdir(parents=True, exist_ok=True)
        (self.prefix / "share/applications").mkdir(parents=True, exist_ok=True)
        (self.prefix / "share/applications/other.desktop").write_text("[Desktop Entry]\n")
        self.foreign = paths_under(self.prefix)
        self.record = self.prefix / "share/corvantis/installed-paths"

    def install(self, check=True, cwd=None, umask=0o022, prefix=None, env=None):
        prefix = ["--prefix", self.prefix] if prefix is None else [prefix]
        return subprocess.run(["cmake", "--install", BUILD.resolve(), *prefix], check=check, capture_output=True,
                              text=True, cwd=cwd, umask=umask,
                              env={key: value for key, value in {**os.environ, **(env or {})}.items()
                                   if key != "DESTDIR"})

    def remove(self, check=True, prefix=None, cwd=None):
        command = re.search(r"`sudo (xargs [^`]+)`", (SOURCES / "README.md").read_text())[1]
        return subprocess.run(command.replace("/usr/local", shlex.quote(str(prefix or self.prefix))), shell=True,
                              check=check, capture_output=True, cwd=cwd)

    def put_the_other_kind_at(self, changed, players=False):
        """Puts a file where the install put a folder, and a folder with a file in it where it put a file, and writes
        the record as an earlier install that had put those would have. With `players`, the file is the player's,
        which no record lists. Returns the record's text and the file."""
        earlier = [line for line in self.record.read_text().splitlines()
                   if line != str(changed) and not line.startswith(f"{changed}/")]
        if changed.is_dir():
            shutil.rmtree(changed)
            changed.write_text("mine" if players else "x")
            put = changed
            if not players:
                earlier.append(str(changed))
        else:
            changed.unlink()
            changed.mkdir()
            (changed / "Old.csv").write_text("x")
            earlier += [str(changed / "Old.csv"), str(changed)]
            put = changed / "Mine.csv"
            if players:
                put.write_text("mine")
        text = "\n".join(earlier) + "\n"
        self.record.write_text(text)
        return text, put

    def recorded(self):
        listed = self.record.read_text().splitlines()
        self.assertEqual(len(listed), len(set(listed)), "the record lists a path twice")
        return {Path(path).relative_to(self.prefix).as_posix() for path in listed}

    def test_an_install_over_an_earlier_one_removes_what_only_the_earlier_one_listed(self):
        for name in PREFIXES:
            with self.subTest(name):
                self.use_prefix(name)
                self.install()
                assets = self.prefix / "share/corvantis/assets"
                # An earlier version installed a file and a folder that this one no longer does, and listed the icons'
                # cache among its own; the player put a file of their own beside the assets, which no record lists.
                stale, gone = assets / "config/Stale.csv", assets / "gone/Old.xml"
                gone.parent.mkdir()
                for path in (stale, gone):
                    path.write_text("x")
                cache = self.prefix / "share/icons/hicolor/icon-theme.cache"
                cache.write_bytes(b"cache")
                unlisted = assets / "config/Mine.csv"
                unlisted.write_text("x")
                earlier = self.record.read_text().splitlines()
                self.record.write_text("\n".join([*earlier[:3], str(stale), str(gone), str(cache), *earlier[3:],
                                                  str(gone.parent)]) + "\n")
                self.install()
                for path in (stale, gone, gone.parent):
                    self.assertFalse(path.exists(), path)
                self.assertTrue(unlisted.exists())
                # The cache stays, written anew by its tool where that is installed.
                self.assertTrue(cache.exists())
                if shutil.which("gtk-update-icon-cache"):
                    self.assertNotEqual(cache.read_bytes(), b"cache")
                # The record names exactly what is there of the install's, which keeps the removal whole.
                self.assertEqual(self.recorded(), paths_under(self.prefix) - self.foreign -
                                 {"share/icons/hicolor/icon-theme.cache", "share/corvantis/assets/config/Mine.csv"})

    def test_the_readmes_command_removes_all_that_the_installs_made_and_leaves_the_desktops_caches(self):
        for name in PREFIXES:
            with self.subTest(name):
                self.use_prefix(name)
                self.install()
                self.install()
                # The caches that the desktop's tools make list other programs too: one in a folder of the install's,
                # one in a folder of others.
                (self.prefix / "share/icons/hicolor/icon-theme.cache").write_bytes(b"cache")
                (self.prefix / "share/applications/mimeinfo.cache").write_text("[MIME Cache]\n")
                self.install()
                # rm says that it left the folder that still holds a cache, and xargs ends with 123.
                self.assertEqual(self.remove(check=False).returncode, 123)
                self.assertEqual(paths_under(self.prefix),
                                 self.foreign | {"share/applications/mimeinfo.cache", "share/icons",
                                                 "share/icons/hicolor", "share/icons/hicolor/icon-theme.cache"})

    def test_a_prefix_that_cannot_be_recorded_or_copied_to_is_refused_before_anything_is_copied(self):
        # The record lists one path a line; cmake's copy takes a backslash for a separator.
        before = paths_under(self.scratch)
        for name, why in (("line\nbreak/usr", "line break"), ("back\\slash/usr", "backslash")):
            with self.subTest(why):
                self.prefix = self.scratch / name
                refused = self.install(check=False)
                self.assertNotEqual(refused.returncode, 0)
                self.assertIn(why, refused.stderr)
                self.assertIn(str(self.scratch / name.split("\n")[0]), refused.stderr)
                self.assertEqual(paths_under(self.scratch), before)

    def test_an_install_removes_nothing_outside_its_prefix_whatever_its_record_says(self):
        self.install()
        assets = self.prefix / "share/corvantis/assets"
        # A link inside the prefix that leads outside it, and beneath it what the record may name.
        outside = self.scratch / "Elsewhere"
        (outside / "sub").mkdir(parents=True)
        (outside / "Kept.xml").write_text("x")
        (assets / "linkdir").symlink_to(outside)
        empty, notes = self.scratch / "Empty", self.scratch / "Notes.txt"
        empty.mkdir()
        notes.write_text("x")
        # Others' files in the prefix, which a relative entry from the install's folder, or one through "..", names.
        work = self.prefix / "src/x"
        work.mkdir(parents=True)
        (self.prefix / "etc").mkdir()
        decoys = [self.prefix / "etc/decoy", self.prefix / "etc/decoy2"]
        for decoy in decoys:
            decoy.write_text("x")
        entries = {
            "an empty folder outside the prefix": str(empty),
            "a file outside the prefix": str(notes),
            "a file beneath a link inside the prefix": str(assets / "linkdir/Kept.xml"),
            "a folder beneath a link inside the prefix": str(assets / "linkdir/sub"),
            "a relative path": "../../etc/decoy",
            "a path through ..": f"{self.prefix}/share/../etc/decoy2",
        }
        self.record.write_text(self.record.read_text() + "\n".join(entries.values()) + "\n")
        self.install(cwd=work)
        for why, kept in zip(entries, [empty, notes, outside / "Kept.xml", outside / "sub", *decoys]):
            with self.subTest(why):
                self.assertTrue(kept.exists())
        # The new record names none of them, so that the README's removal leaves them too.
        self.assertFalse(set(entries.values()) & set(self.record.read_text().splitlines()))

    def test_an_install_over_an_earlier_one_takes_a_file_that_became_a_folder_and_a_folder_that_became_a_file(self):
        assets = "share/corvantis/assets"
        for change, path in (("a file became a folder", f"{assets}/symbols/tutorial"),
                             ("a folder became a file", f"{assets}/config/Units.csv")):
            with self.subTest(change):
                self.use_prefix(change)
                self.install()
                # The earlier install had the other kind of thing at that path, and recorded what it put.
                changed = self.prefix / path
                self.put_the_other_kind_at(changed)
                self.install()
                self.assertEqual((BUILD / "assets" / Path(path).relative_to(assets)).is_dir(), changed.is_dir())
                manifest = {Path(line).relative_to(self.prefix).as_posix()
                            for line in (BUILD / "install_manifest.txt").read_text().splitlines()}
                self.assertEqual({name for name in paths_under(self.prefix) - self.foreign
                                  if not (self.prefix / name).is_dir() or (self.prefix / name).is_symlink()}, manifest)
                self.assertEqual(self.recorded(), paths_under(self.prefix) - self.foreign)

    def test_a_relative_prefix_is_taken_from_where_the_install_runs_and_recorded_whole(self):
        # A `~` that the shell left is a folder's name, not the home folder.
        home = self.scratch / "home"
        home.mkdir()
        for number, (argument, folder) in enumerate((("--prefix=dist", "dist"), ("--prefix=./dist/../dist", "dist"),
                                                     ("--prefix=-dash", "-dash"), ("--prefix=~/x", "~/x"))):
            with self.subTest(argument):
                run = self.scratch / f"run {number}"
                run.mkdir()
                self.prefix, self.record = run / folder, run / folder / "share/corvantis/installed-paths"
                self.install(cwd=run, prefix=argument, env={"HOME": str(home)})
                self.assertTrue(all(line.startswith(f"{self.prefix}/") or line == str(self.prefix)
                                    for line in self.record.read_text().splitlines()))
                self.assertEqual(self.recorded() - {"."}, paths_under(self.prefix))
                self.assertTrue((self.prefix / "games/corvantis").is_file())
                self.assertEqual(paths_under(home), set())
                # The removal as the README gives it, for the prefix as it was typed.
                self.remove(prefix=folder, cwd=run)
                self.assertEqual(paths_under(run), {"~"} if folder.startswith("~") else set())

    def test_an_install_replaces_a_link_at_the_name_of_a_file_that_it_writes_and_never_writes_through_it(self):
        for number, written in enumerate(("share/corvantis/installed-paths", BUILD.resolve() / "install_manifest.txt",
                                          BUILD.resolve() / "install_manifest_copies.txt")):
            with self.subTest(Path(written).name):
                self.use_prefix(f"links {number}")
                written = self.prefix / written
                elsewhere = self.scratch / f"Elsewhere {number}"
                elsewhere.write_text("a player's own\n")
                elsewhere.chmod(0o600)
                written.parent.mkdir(parents=True, exist_ok=True)
                written.unlink(missing_ok=True)
                written.symlink_to(elsewhere)
                self.addCleanup(lambda path=written: path.is_symlink() and path.unlink())
                self.foreign = paths_under(self.prefix) - {"share/corvantis/installed-paths"}
                self.install()
                self.assertEqual(elsewhere.read_text(), "a player's own\n")
                self.assertEqual(stat.S_IMODE(elsewhere.stat().st_mode), 0o600)
                self.assertFalse(written.is_symlink())
                self.assertEqual(self.recorded(), paths_under(self.prefix) - self.foreign)
                self.assertEqual(stat.S_IMODE(self.record.stat().st_mode), 0o644)

    def test_an_install_stops_before_it_copies_anything_where_the_players_own_stands_in_its_way(self):
        for why, path in (("a folder where this build has a file, holding a file of the player's",
                           "share/corvantis/assets/config/Units.csv"),
                          ("a file of the player's where this build has a folder", "share/doc/corvantis")):
            with self.subTest(why):
                self.use_prefix(why)
                self.install()
                # At the folder's path, an earlier install had put nothing, and the player put a file. At the file's
                # path, an earlier install had put a folder with a file, which its record lists, and the player put
                # a file of their own in that folder.
                in_the_way = self.prefix / path
                earlier, players = self.put_the_other_kind_at(in_the_way, players=True)
                before = {name: (self.prefix / name).lstat() for name in paths_under(self.prefix)}
                refused = self.install(check=False)
                self.assertNotEqual(refused.returncode, 0)
                self.assertIn(f"{in_the_way}\n", refused.stderr)
                self.assertIn(f"{players}\n", refused.stderr)
                after = {name: (self.prefix / name).lstat() for name in paths_under(self.prefix)}
                self.assertEqual({name: (info.st_mode, info.st_mtime_ns) for name, info in after.items()},
                                 {name: (info.st_mode, info.st_mtime_ns) for name, info in before.items()})
                self.assertEqual(self.record.read_text(), earlier)

    @unittest.skipUnless(os.geteuid() == 0, "only root can mount a small file system")
    def test_an_install_onto_a_disk_that_fills_leaves_a_record_of_all_that_it_may_have_put(self):
        disk = self.scratch / "small disk"
        disk.mkdir()
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=8M", "tmpfs", disk], capture_output=True).returncode:
            self.skipTest("no tmpfs can be mounted here")
        self.addCleanup(subprocess.run, ["umount", disk], check=True)
        self.use_prefix("small disk/usr")
        cut_short = self.install(check=False)
        self.assertNotEqual(cut_short.returncode, 0)
        said = " ".join(cut_short.stderr.split())
        self.assertIn("No space left on device", said)
        self.assertIn("The install did not finish", said)
        put = paths_under(self.prefix) - self.foreign
        self.assertIn("share/corvantis/assets/config", put)
        self.assertLessEqual(put, self.recorded())
        self.remove()
        self.assertEqual(paths_under(self.prefix), self.foreign)

    def test_the_folders_are_open_to_every_user_and_the_files_readable_whatever_the_umask(self):
        for why, umask, staged in (("a strict umask", 0o077, False), ("an open umask", 0o000, False),
                                   ("a strict umask, staged as for a package", 0o077, True)):
            with self.subTest(why):
                stage = self.scratch / why
                top = stage / "usr"
                prefix, env = (Path("/usr"), {**os.environ, "DESTDIR": str(stage)}) if staged else (top, os.environ)
                if not staged:
                    # The desktop's caches, which the install refreshes where it finds them, as another program's
                    # install left them; each tool writes its cache anew, through the umask of whoever runs it.
                    for cache, tool in (("share/icons/hicolor/icon-theme.cache", "gtk-update-icon-cache"),
                                        ("share/applications/mimeinfo.cache", "update-desktop-database")):
                        if shutil.which(tool):
                            (top / cache).parent.mkdir(parents=True, exist_ok=True)
                            (top / cache).write_bytes(b"")
                            (top / cache).chmod(0o600)
                subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True,
                               umask=umask, env=env)
                modes = {path.relative_to(top).as_posix(): stat.S_IMODE(path.lstat().st_mode)
                         for path in [top, *top.rglob("*")] if not path.is_symlink()}
                self.assertIn("games/corvantis", modes)
                expected = {name: 0o755 if (top / name).is_dir() or name == "games/corvantis" else 0o644
                            for name in modes}
                self.assertEqual({name: oct(mode) for name, mode in modes.items()},
                                 {name: oct(mode) for name, mode in expected.items()})

    @unittest.skipUnless(os.geteuid() == 0, "only root can give the manifest away")
    def test_an_install_as_root_leaves_the_manifest_to_the_build_folders_owner(self):
        manifest = BUILD / "install_manifest.txt"
        manifest.touch()
        os.chown(manifest, 65534, 65534)  # As if another user's install had left it.
        self.install()
        self.assertEqual(manifest.stat().st_uid, BUILD.stat().st_uid)
        self.remove()


class PackageTest(unittest.TestCase):
    def test_the_packages_members_are_rw_r__r__under_a_strict_umask(self):
        # The ar archive that a .deb is gives each member a mode, which is all of it that could follow the umask:
        # what the members hold is made of the staged install, whose modes do not (RemovalTest).
        scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        subprocess.run(["cpack", "--config", BUILD / "CPackConfig.cmake", "-B", scratch], check=True,
                       capture_output=True, umask=0o077)
        package = next(scratch.glob("corvantis_*.deb")).read_bytes()
        self.assertEqual(package[:8], b"!<arch>\n")
        members, offset = {}, 8
        while offset < len(package):
            header = package[offset:offset + 60]
            members[header[:16].decode().strip()] = header[40:48].decode().strip()
            offset += 60 + (int(header[48:58]) + 1) // 2 * 2
        self.assertEqual(list(members), ["debian-binary", "control.tar.gz", "data.tar.gz"])
        self.assertEqual(set(members.values()), {"100644"})


class AssetCopyTest(unittest.TestCase):
    """The build's assets folder, which is installed as it is, follows the hand-written assets: also their removal."""

    def setUp(self):
        scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.assets = scratch / "assets", scratch / "build/assets"
        (self.sources / "config").mkdir(parents=True)
        (self.sources / "config/Units.csv").write_text("ID;NAME\n")
        (self.assets / "img").mkdir(parents=True)
        (self.assets / "img/cooked.png").write_bytes(b"png")
        (self.assets / "fonts").mkdir()
        (self.assets / "fonts/Kept.ttf").write_bytes(b"ttf")
        (self.assets / ".cooked.json").write_text(json.dumps({"pictures": {"fingerprint": "f", "files": ["img/cooked.png"]},
                                                              "sound": {"fingerprint": "g", "files": []}}))

    def copy(self):
        subprocess.run(["cmake", f"-DSOURCE={self.sources}", f"-DASSETS={self.assets}", "-DKEEP=fonts/Kept.ttf", "-P",
                        SOURCES / "cmake/CopyAssets.cmake"], check=True, capture_output=True)
        return {path.relative_to(self.assets).as_posix() for path in self.assets.rglob("*")}

    def test_an_asset_whose_source_is_gone_goes_too(self):
        (self.sources / "extra").mkdir()
        (self.sources / "extra/Stale.csv").write_text("x")
        self.assertIn("extra/Stale.csv", self.copy())
        (self.assets / "left-by-hand.txt").write_text("x")
        shutil.rmtree(self.sources / "extra")
        self.assertEqual(self.copy(), {".cooked.json", "config", "config/Units.csv", "fonts", "fonts/Kept.ttf", "img",
                                       "img/cooked.png"})

    def test_a_source_that_comes_back_older_is_copied_all_the_same(self):
        self.copy()
        units = self.sources / "config/Units.csv"
        units.write_text("ID;NAME;COST\n")
        os.utime(units, (0, 0))
        self.copy()
        self.assertEqual((self.assets / "config/Units.csv").read_text(), "ID;NAME;COST\n")

    def test_a_file_that_became_a_folder_and_a_folder_that_became_a_file_are_copied(self):
        units = self.sources / "config/Units.csv"
        self.copy()
        for change in ("a file became a folder", "a folder became a file"):
            with self.subTest(change):
                if units.is_dir():
                    shutil.rmtree(units)
                    units.write_text("ID;NAME;COST\n")
                else:
                    units.unlink()
                    units.mkdir()
                    (units / "Part.csv").write_text("ID\n")
                self.assertEqual(self.copy(), paths_under(self.sources) | {".cooked.json", "fonts", "fonts/Kept.ttf",
                                                                           "img", "img/cooked.png"})
                if units.is_file():
                    self.assertEqual((self.assets / "config/Units.csv").read_text(), "ID;NAME;COST\n")


def manual_page(usr):
    with gzip.open(usr / "share/man/man6/corvantis.6.gz", "rt") as file:
        return file.read()


def paths_under(folder):
    return {path.relative_to(folder).as_posix() for path in folder.rglob("*")}


def files_under(folder):
    return (path for path in folder.rglob("*") if path.is_file() or path.is_symlink())


if __name__ == "__main__":
    unittest.main()
