"""What a bone shows: `part + part(options) + "text"(options)`, `@Armature` or `blank`."""

import re
from xml.sax.saxutils import escape, quoteattr

from .model import BLANK, Drawing, Nested
from .syntax import Words, split, unquote

PAINT = ("color", "fill", "filter")
_PART = re.compile(r'("[^"]*"|[\w.#/-]+)(?:\((.*)\))?')
_PLACEMENT = ("at", "rot", "scale")


def _attributes(options):
    def value_of(name, value):
        return f"url(#{value})" if name == "filter" and re.fullmatch(r"[\w-]+", value) and value != "none" else value

    return "".join(f" {name}={quoteattr(value_of(name, value))}" for name, value in sorted(options.items()))


def _part(text, line):
    match = _PART.fullmatch(text)
    if not match:
        raise line.error(f"cannot read the part {text}")
    name, words = match[1], Words(match[2] or "", line)
    words.allow(list(words.options))
    options = {key: value for key, value in words.options.items() if key not in _PLACEMENT}
    options["transform"] = "translate({} {}) rotate({}) scale({} {})".format(
        *words.numbers("at", 2, (0, 0)), words.number("rot", 0), *words.scale())
    if name.startswith('"'):
        return f"<text{_attributes({'class': 't', **options})}>{escape(unquote(name))}</text>"
    return f"<use{_attributes({'href': name if '#' in name else f'#{name}', **options})}/>"


def read_look(text, line, paint, scale, box):
    """`paint` holds the attributes that the parts inherit; `scale` is the armature's, which is drawn in."""
    if text == "blank":
        return BLANK
    if text.startswith("@"):
        return Nested(text[1:], line.where)
    parts = "".join(_part(part, line) for part in split(text, "+"))
    markup = f'<g transform="scale({scale})"><g{_attributes(paint)}>{parts}</g></g>'
    return Drawing(markup, box and tuple(side * scale for side in box), line.file, line.where)
