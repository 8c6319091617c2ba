"""From .rig files (see art/README.md) to skeletons and atlases."""
