"""One folder of rigs, which becomes one skeleton and one atlas."""

from dataclasses import dataclass
from graphlib import CycleError, TopologicalSorter

from ..errors import CookError
from ..sheets import COMMON
from .builder import ArmatureBuilder
from .looks import PAINT
from .model import Nested
from .syntax import Scope, Words, expand, read_lines, variable_of

SETS = ("ui", "island", "units")
_ARMATURE_OPTIONS = ("like", "scale", *PAINT)


def folder_of(set_name):
    return f"art/rigs/{set_name}"


@dataclass
class _Definition:
    words: Words
    scope: Scope


class RigSet:
    """The `armature` and `kind` definitions of a set and of the common folder."""

    def __init__(self, project, name):
        self._definitions = {}
        shared = {}
        for file in project.sources(COMMON, ".rig") + project.sources(folder_of(name), ".rig"):
            lines = read_lines(file, project.read(file))
            for line, scope in expand(lines, Scope(shared)):
                self._define(Words(line.text, line), scope)
            if file.startswith(COMMON):
                for line in lines:
                    shared.update(variable_of(line, Scope(shared)))

    def names(self):
        return [name for name, definition in self._definitions.items() if definition.words.plain[0] == "armature"]

    def build(self, names):
        """These armatures and all that they nest, by name."""
        armatures, known, pending = {}, set(self.names()), list(reversed(names))
        while pending:
            if (name := pending.pop()) not in armatures:
                armatures[name] = self._build(name)
                for nested in armatures[name].looks(Nested):
                    if nested.armature not in known:
                        raise CookError(nested.where, f"this set has no armature {nested.armature}")
                    pending.append(nested.armature)
        try:
            TopologicalSorter({name: [nested.armature for nested in armature.looks(Nested)]
                               for name, armature in armatures.items()}).prepare()
        except CycleError as error:
            name = error.args[1][0]
            raise self._definitions[name].words.line.error(f"{name} nests itself") from None
        return armatures

    def _define(self, words, scope):
        if len(words.plain) != 2 or words.plain[0] not in ("armature", "kind"):
            raise words.line.error("expected armature NAME or kind NAME")
        if earlier := self._definitions.get(words.plain[1]):
            raise words.line.error(f"{words.plain[1]} is also defined at {earlier.words.line.where}")
        self._definitions[words.plain[1]] = _Definition(words, scope)

    def _lineage(self, name, heirs=()):
        """The definitions that make up an armature, its own last."""
        definition = self._definitions[name]
        lineage = []
        for kind in filter(None, definition.words.options.get("like", "").split(",")):
            if kind not in self._definitions or kind in (*heirs, name):
                raise definition.words.line.error(f"like={kind} is not defined, or is like this one")
            lineage += [other for other in self._lineage(kind, (*heirs, name)) if other not in lineage]
        return [*lineage, definition]

    def _build(self, name):
        lineage = self._lineage(name)
        words = Words("", lineage[-1].words.line)
        # One table for the whole lineage: what an armature sets is what its kinds' lines see.
        variables = {}
        for definition in lineage:
            for line in definition.words.line.children:
                variables.update(variable_of(line, definition.scope.under(variables)))
            definition.words.allow((*_ARMATURE_OPTIONS, *variables), leading=2)
            words.options.update(definition.words.options)
            variables.update({key: lambda value=value: value for key, value in definition.words.options.items()})
        builder = ArmatureBuilder(name, words)
        for definition in lineage:
            body = [line for line in definition.words.line.children if not variable_of(line, None)]
            for line, scope in expand(body, definition.scope.under(variables)):
                builder.add(line, scope)
        return builder.build()
