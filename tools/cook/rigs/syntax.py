"""The text of a .rig file: indented lines, variables, loops, and the words of a line."""

import math
import re
from collections import ChainMap
from dataclasses import dataclass, field, replace

from ..errors import CookError

_COMMENT = re.compile(r"(^|\s)//.*")
_EXPRESSION = re.compile(r"\{([^{}]+)\}")
_LET = re.compile(r"let\s+(\w+)\s*=\s*(.*)")
_FOR = re.compile(r"for\s+([\w,]+)\s+in\s+(.+)")
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")
_FUNCTIONS = {
    "__builtins__": {}, "abs": abs, "min": min, "max": max, "int": int, "round": round, "str": str, "len": len,
    "sin": lambda degrees: math.sin(math.radians(degrees)), "cos": lambda degrees: math.cos(math.radians(degrees)),
}


@dataclass
class Line:
    """A line with the lines indented under it."""

    file: str
    number: int
    text: str
    children: list = field(default_factory=list)

    @property
    def where(self):
        return f"{self.file}:{self.number}"

    def error(self, message):
        return CookError(self.where, message)


def read_lines(file, text):
    top = Line(file, 0, "")
    open_lines = [(-1, top)]
    for number, raw in enumerate(text.splitlines(), 1):
        if content := _COMMENT.sub("", raw).strip():
            indent = len(raw) - len(raw.lstrip())
            while open_lines[-1][0] >= indent:
                open_lines.pop()
            line = Line(file, number, content)
            open_lines[-1][1].children.append(line)
            open_lines.append((indent, line))
    return top.children


def format_number(value):
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


class Scope:
    """Variables by name. Each is a function that gives its text, so that a default may use what overrides set."""

    def __init__(self, *layers):
        self._variables = ChainMap(*layers)

    def under(self, variables):
        return Scope(variables, *self._variables.maps)

    def __getitem__(self, name):
        text = self._variables[name]()
        if re.fullmatch(r"-?\d+", text):
            return int(text)
        return float(text) if re.fullmatch(r"-?\d*\.\d+", text) else text

    def evaluate(self, expression, line):
        try:
            return eval(expression, _FUNCTIONS, self)
        except (ArithmeticError, AttributeError, LookupError, NameError, RecursionError, SyntaxError, TypeError,
                ValueError) as error:
            raise line.error(f"{{{expression}}}: {error}") from None

    def substitute(self, text, line):
        def value_of(match):
            value = self.evaluate(match[1], line)
            return format_number(value) if isinstance(value, float) else str(value)

        return _EXPRESSION.sub(value_of, text)


def variable_of(line, scope):
    """{name: value} for a `let` line, otherwise nothing."""
    match = _LET.fullmatch(line.text)
    return {match[1]: lambda: scope.substitute(match[2], line)} if match else {}


def _loop_items(text):
    for word in split(text, " "):
        if bounds := _RANGE.fullmatch(word):
            first, last = int(bounds[1]), int(bounds[2])
            step = 1 if last >= first else -1
            yield from map(str, range(first, last + step, step))
        else:
            yield word


def expand(lines, scope):
    """Carries out `let`, `for` and `if`; yields the other lines, filled in, each with the scope of its children."""
    for line in lines:
        if variable := variable_of(line, scope):
            scope = scope.under(variable)
        elif loop := _FOR.fullmatch(line.text):
            names = loop[1].split(",")
            for item in _loop_items(scope.substitute(loop[2], line)):
                values = split(item, ":")
                if len(values) != len(names):
                    raise line.error(f'"{item}" does not give {loop[1]}')
                variables = {name: lambda value=value: value for name, value in zip(names, values)}
                yield from expand(line.children, scope.under(variables))
        elif line.text.startswith("if "):
            if scope.evaluate(line.text[3:].strip(), line):
                yield from expand(line.children, scope)
        else:
            yield replace(line, text=scope.substitute(line.text, line)), scope


def split(text, separator):
    """The non-empty pieces between the separators that stand outside quotes and brackets."""
    pieces, depth, quoted = [""], 0, False
    for character in text:
        quoted ^= character == '"'
        if not quoted:
            depth += (character == "(") - (character == ")")
        if character == separator and depth == 0 and not quoted:
            pieces.append("")
        else:
            pieces[-1] += character
    return [piece.strip() for piece in pieces if piece.strip()]


def unquote(word):
    return word[1:-1] if len(word) > 1 and word[0] == word[-1] == '"' else word


class Words:
    """`word word name=value ...`: plain words in order, and options by name."""

    def __init__(self, text, line):
        self.line = line
        self.plain = []
        self.options = {}
        for word in split(text, " "):
            if option := re.fullmatch(r"([\w-]+)=(.*)", word):
                self.options[option[1]] = unquote(option[2])
            else:
                self.plain.append(unquote(word))

    def allow(self, options, flags=(), leading=0):
        """Insists on `leading` plain words, then only on these flags and options."""
        if len(self.plain) < leading:
            raise self.line.error("something is missing after " + " ".join(self.plain))
        for word in [*self.plain[leading:], *self.options]:
            if word not in (options if word in self.options else flags):
                raise self.line.error(f'"{word}" is none of: {" ".join([*options, *flags])}')

    def number(self, name, default=None):
        return self.numbers(name, 1, [default])[0]

    def numbers(self, name, count, default=None):
        """An option of `count` numbers between commas."""
        if name not in self.options:
            return default
        try:
            values = tuple(float(piece) for piece in self.options[name].split(","))
        except ValueError:
            values = ()
        if len(values) != count or not all(map(math.isfinite, values)):
            raise self.line.error(f"{name}={self.options[name]}: expected {count} number(s)")
        return values

    def scale(self, default=(1, 1)):
        """`scale=s` or `scale=x,y`."""
        if "," in self.options.get("scale", ","):
            return self.numbers("scale", 2, default)
        return self.numbers("scale", 1) * 2


def head_and_tail(line):
    """The words before a line's colon, and the text after it."""
    pieces = split(line.text, ":")
    if not 1 <= len(pieces) <= 2:
        raise line.error("expected at most one colon, after a name")
    return Words(pieces[0], line), "".join(pieces[1:])
