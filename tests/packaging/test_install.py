"""Installs the build named by CORVANTIS_BUILD_DIR into a staging folder, laid out as the .deb is, and checks what the
desktop and Debian read there."""

import gzip
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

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


if __name__ == "__main__":
    unittest.main()
