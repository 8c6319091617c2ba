"""The realm maps: from a placement file to a painted island and the armature that lies on it."""
