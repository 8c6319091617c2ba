"""The effects of art/sound/effects.py, and every score under art/music.

A score names its asset in a line "% asset: ...". With a line "% loop: SECONDS" it is a music track that repeats after
that time; without one it is a short effect.
"""

import re

from ..errors import CookError
from ..project import COOKER

RECIPES = "art/sound/effects.py"
SCORES = "art/music"
INPUTS = ["art/sound", SCORES]
_EFFECT_DECIBELS = -17
_MUSIC_DECIBELS = -21


def _directive(score, name):
    found = re.search(rf"^% {name}: (.+)$", score, re.M)
    return found and found[1]


def _effect_file(sound, quieter=0):
    from ..audio import mastering

    return mastering.wav(mastering.level(sound, _EFFECT_DECIBELS - quieter, window=0.15))


def _score_file(score, where):
    from ..audio import mastering, synth

    sound = mastering.perform(score, where)
    if seconds := _directive(score, "loop"):
        return mastering.mp3(mastering.level(synth.loop(sound, float(seconds)), _MUSIC_DECIBELS, window=8), where)
    return _effect_file(sound.mean(axis=1))


def _jobs(project):
    """(asset, source text, the work that makes the file) for every sound."""
    from ..audio import synth

    jobs = []
    for name in project.sources(SCORES, ".abc"):
        score = project.read(name)
        if not (asset := _directive(score, "asset")):
            raise CookError(name, 'has no line "% asset: ..."')
        jobs.append((asset, score, lambda score=score, name=name: _score_file(score, name)))

    if (project.root / RECIPES).exists():
        recipes = project.read(RECIPES)

        def effect(asset, quieter=0):
            return lambda recipe: jobs.append((asset, recipes, lambda: _effect_file(recipe(), quieter)))

        exec(compile(recipes, RECIPES, "exec"), {**vars(synth), "effect": effect})
    return jobs


def cook(project):
    method = [path.read_bytes() for path in [COOKER / "steps/sound.py", *sorted(COOKER.glob("audio/*.py"))]]

    def make(job):
        asset, source, work = job
        return asset, project.cache.fetch(("sound", asset, source, *method), work)

    return dict(project.parallel(make, _jobs(project)))
