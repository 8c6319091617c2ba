"""Cooks the sources under art/ into the pictures, atlases, skeletons and sounds that the game loads."""
