"""Runs the cooker on small source trees. From tools/: python3 -m unittest discover ../tests/cook"""

import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path
from unittest import mock

from PIL import Image

from cook import raster
from cook.cli import cook
from cook.errors import CookError
from cook.icons import desktop_icons
from cook.project import Project
from cook.rigs.contact_sheet import contact_sheet

BLOCK = '<rect id="block" x="-2" y="-3" width="10" height="4"/>'


def sheet(content):
    return f'<svg xmlns="http://www.w3.org/2000/svg">{content}</svg>'


def picture(asset, content):
    return f'<svg data-out="{asset}" x="99" width="8" height="4" viewBox="-2 -3 8 4">{content}</svg>'


class CookTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.renders = self.enterContext(mock.patch.object(raster, "render", wraps=raster.render))
        self.write("common/base.svg", sheet(f"<style>.red {{ fill:#f00 }}</style><defs>{BLOCK}</defs>"))

    def write(self, name, text):
        path = self.root / "art" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def project(self):
        return Project(self.root, self.root / "cache")

    def cook(self):
        self.renders.reset_mock()
        return cook(self.project(), self.out, ["pictures", "rigs"])

    def rig(self, text):
        self.write("rigs/ui/a.rig", text)
        self.cook()
        return [ET.parse(self.out / f"img/ui_output/{name}.xml").getroot() for name in ("skeleton", "texture")]

    def test_pictures_are_drawn_at_twice_their_size_with_the_common_styles(self):
        red_block = '<use href="#block" class="red"/>'
        self.write("pictures/a.svg", sheet(picture("ui/a.png", red_block) + picture("b.jpg", "")))
        self.cook()
        with Image.open(self.out / "ui/a.png") as png, Image.open(self.out / "b.jpg") as jpeg:
            self.assertEqual((png.size, png.getpixel((15, 7))[:3]), ((16, 8), (255, 0, 0)))
            self.assertEqual(jpeg.format, "JPEG")

    def test_the_desktop_icon_is_drawn_anew_at_each_size_and_kept_whole_as_svg(self):
        icon = '<svg data-out="icon.png" width="8" height="8" viewBox="0 0 8 8"><use href="#block" class="red"/></svg>'
        self.write("pictures/a.svg", sheet(icon))
        desktop_icons(self.project(), self.out, [16, 48])
        for size in (16, 48):
            with Image.open(self.out / f"{size}x{size}/apps/corvantis.png") as png:
                # The block fills the top eighth, edge to edge.
                self.assertEqual((png.size, png.getpixel((size - 1, 0)), png.getpixel((0, size // 8))[3]),
                                 ((size, size), (255, 0, 0, 255), 0))
        svg = ET.parse(self.out / "scalable/apps/corvantis.svg").getroot()
        self.assertEqual((svg.get("width"), svg.find("{*}defs/{*}rect").get("id")), ("8", "block"))
        self.assertIn(".red", svg.find("{*}style").text)

        self.write("pictures/a.svg", sheet(icon.replace("icon.png", "other.png")))
        with self.assertRaisesRegex(CookError, "^icon.png"):
            desktop_icons(self.project(), self.out, [16])

    def test_only_what_an_edit_touches_is_redone_and_only_own_files_are_removed(self):
        kept = picture("kept.png", '<use href="#block"/>')
        self.write("pictures/a.svg", sheet(kept + picture("gone.png", "")))
        self.cook()
        self.assertEqual(self.cook(), [])

        (self.out / "foreign.txt").write_text("mine")
        self.write("pictures/a.svg", sheet(kept + '<path id="unused"/>'))
        self.cook()
        self.assertEqual(self.renders.call_count, 0)
        self.assertEqual(sorted(path.name for path in self.out.glob("[!.]*.*")), ["foreign.txt", "kept.png"])

        (self.out / "kept.png").unlink()
        self.assertEqual(self.cook(), ["pictures"])
        self.write("common/base.svg", sheet(BLOCK.replace("10", "5")))
        self.cook()
        self.assertEqual(self.renders.call_count, 1)

    def test_sprites_are_trimmed_around_their_pivot_shared_and_kept_apart(self):
        skeleton, atlas = self.rig("for n in 1..20\n armature A{n}\n  bone a: block\n  bone b: block(scale={n})")
        regions = {region.get("name"): [float(region.get(key)) for key in ("x", "y", "width", "height")]
                   for region in atlas}
        self.assertEqual(len(regions), 20)
        display = skeleton.find(".//d")
        self.assertEqual((display.get("pX"), display.get("pY"), regions[display.get("name")][2:]), ("3", "4", [12, 6]))
        for first in regions.values():
            touching = [other for other in regions.values()
                        if all(-first[axis + 2] - 2 < first[axis] - other[axis] < other[axis + 2] + 2
                               for axis in (0, 1))]
            self.assertEqual(touching, [first])

    def test_an_armature_takes_over_its_kind_with_its_own_variables_and_scale(self):
        skeleton, _ = self.rig("""
            kind base scale=0.5
              let reach = 10
              bone body at=100,0 rot=90
              bone arm parent=body at={reach*2},0
              bone unused
              move wave frames=10
                arm: 0 | 4 x=6 rot=400
            armature A like=base reach=20
              bone arm: block""")
        bones = {bone.get("name"): bone.attrib for bone in skeleton.find(".//armature")}
        self.assertEqual(list(bones), ["body", "arm"])
        self.assertEqual([bones["arm"][key] for key in ("x", "y", "kX")], ["50", "20", "90"], "in the armature's space")
        key = skeleton.find(".//mov/b[@name='arm']")[1]
        self.assertEqual([key.get(name) for name in ("x", "twR", "dr")], ["23", "1", "6"], "in the parent's space")

    def test_tracks_add_up_and_a_bone_moves_until_it_is_hidden(self):
        skeleton, _ = self.rig("""
            armature A
              bone a,b: block
              move m frames=10
                a: 0 | 10 x=10 look=none
                *,!b: 5 alpha=0.5""")
        keys = [(key.get("x"), key.get("dI"), key[0].get("aM") if len(key) else None)
                for key in skeleton.find(".//mov/b[@name='a']")]
        self.assertEqual(keys, [(None, None, None), ("5", None, "50"), ("9.99", None, "50"), ("10", "-1", "50")])
        self.assertEqual(len(skeleton.find(".//mov/b[@name='b']")), 1)

    def test_errors_name_the_file_and_line(self):
        for text, message in [
            ("armature A\n bone a: nothing", 'a.rig:2: nothing has the id "nothing"'),
            ("armature A\n bone a rto=3: block", 'a.rig:2: "rto" is none of'),
            ("armature A\n bone a at={x},0: block", "a.rig:2: {x}"),
            ("armature A\n bone a parent=a: block", "a.rig:2: parent=a"),
            ("armature A\n bone a: @A", "a.rig:1: A nests itself"),
            ("armature A\n bone a: @B", "a.rig:2: this set has no armature B"),
            ("armature A like=A", "a.rig:1: like=A"),
            ("armature A\narmature A", "a.rig:2: A is also defined"),
            ("armature A\n move m frames=0", "a.rig:2: frames"),
            ("armature A\n bone a: block\n move m\n  b: 0", "a.rig:4: A has no bone b"),
            ("armature A\n bone a: block\n move m frames=4\n  a: 5", "a.rig:4: keys must rise"),
            ("armature A\n bone a: block\n move m\n  a: 0 look=x", "a.rig:4: the bone a of A has no look x"),
        ]:
            with self.subTest(text), self.assertRaises(CookError) as caught:
                self.rig(text)
            self.assertIn(message, str(caught.exception))
        for text in ["<svg", sheet(picture("a.png", "") * 2), sheet(picture("a.gif", ""))]:
            self.write("pictures/a.svg", text)
            with self.subTest(text), self.assertRaisesRegex(CookError, "^art/pictures/a.svg"):
                self.cook()

    def test_a_contact_sheet_shows_nested_armatures(self):
        self.write("rigs/ui/a.rig", "armature A\n bone a: @B\n move m frames=4\narmature B\n bone b: block(class=red)")
        image = contact_sheet(self.project(), ["A"], ["*"], 3, 2, "white")
        self.assertGreater(list(image.getdata()).count((255, 0, 0)), 3 * 100)
