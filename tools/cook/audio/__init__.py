"""Sound: a small synthesiser for the effects, and the road from a score to samples."""
