"""SVG sheets, and the small self-contained documents that are cut out of them."""

import posixpath
import re
import xml.etree.ElementTree as ET

from .errors import CookError

COMMON = "art/common"
_REFERENCE = re.compile(r"""href="([^"#]*)#([^"]+)"|url\((?:'|"|&quot;)?#([^)'"&]+)""")
_FOREIGN_HREF = re.compile(r'href="[^"#]+#')
_CSS_COMMENT = re.compile(r"/\*.*?\*/", re.DOTALL)


def markup_of(element):
    return ET.tostring(element, encoding="unicode").strip()


class Sheet:
    """One SVG file: its style rules and its elements by id."""

    def __init__(self, name, text):
        self.name = name
        try:
            self.root = ET.fromstring(text)
        except ET.ParseError as error:
            raise CookError(f"{name}:{error.position[0]}", error) from None
        self._elements = {}
        self._markup = {}
        for element in self.root.iter():
            # Without namespaces an element can be written into any document; xlink:href becomes href.
            element.tag = element.tag.rpartition("}")[2]
            element.attrib = {key.rpartition("}")[2]: value for key, value in element.attrib.items()}
            if (identifier := element.get("id")) and self._elements.setdefault(identifier, element) is not element:
                raise CookError(name, f'the id "{identifier}" is used twice')
        self.style = _CSS_COMMENT.sub("", "".join(style.text or "" for style in self.root.iter("style")))

    def __contains__(self, identifier):
        return identifier in self._elements

    def markup(self, identifier):
        if identifier not in self._markup:
            self._markup[identifier] = markup_of(self._elements[identifier])
        return self._markup[identifier]


class Library:
    """Resolves ids: in the sheet that uses them, then in the sheets under `folder`, then in the common ones."""

    def __init__(self, project, folder=None):
        self._project = project
        self._sheets = {}
        self._common = [self.sheet(name) for name in project.sources(COMMON, ".svg")]
        self._siblings = [self.sheet(name) for name in project.sources(folder, ".svg")] if folder else []

    def sheet(self, name):
        if name not in self._sheets:
            self._sheets[name] = Sheet(name, self._project.read(name))
        return self._sheets[name]

    def content(self, body, source, where):
        """`body`, written in the file `source`, behind the styles and just the definitions that it needs."""
        styled = list(self._common)
        definitions = {}
        pending = [(body, source), *((sheet.style, sheet.name) for sheet in styled)]

        def take_style(sheet):
            if sheet is not None and sheet not in styled:
                styled.append(sheet)
                pending.append((sheet.style, sheet.name))

        take_style(self._own_sheet(source))
        while pending:
            text, user = pending.pop()
            for path, linked, painted in _REFERENCE.findall(text):
                identifier = linked or painted
                sheet = self._find(identifier, path, user, where)
                markup = sheet.markup(identifier)
                if identifier not in definitions:
                    definitions[identifier] = sheet
                    pending.append((markup, sheet.name))
                    take_style(sheet)
                elif definitions[identifier].markup(identifier) != markup:
                    raise CookError(where, f'needs "{identifier}" of both {sheet.name} and '
                                           f'{definitions[identifier].name}; rename one')
        style = "".join(sheet.style for sheet in styled)
        defs = "".join(sheet.markup(identifier) for identifier, sheet in sorted(definitions.items()))
        return _FOREIGN_HREF.sub('href="#', f"<style><![CDATA[{style}]]></style><defs>{defs}</defs>{body}")

    def _own_sheet(self, source):
        """A sheet is its own; a rig file's own sheet is the one of the same name, if there is one."""
        return self._sheets.get(posixpath.splitext(source)[0] + ".svg")

    def _find(self, identifier, path, user, where):
        if path:
            try:
                scopes = [[self.sheet(posixpath.normpath(posixpath.join(posixpath.dirname(user), path)))]]
            except FileNotFoundError:
                raise CookError(where, f"there is no sheet {path}") from None
        else:
            own = self._own_sheet(user)
            scopes = [[own] if own else [], self._siblings, self._common]
        for scope in scopes:
            found = [sheet for sheet in scope if identifier in sheet]
            if len({sheet.markup(identifier) for sheet in found}) > 1:
                raise CookError(where, f'"{identifier}" is defined in ' + " and ".join(sheet.name for sheet in found))
            if found:
                return found[0]
        raise CookError(where, f'nothing has the id "{identifier}" (used in {user})')
