class CookError(Exception):
    """A fault in a source, reported to its author as "file[:line]: what is wrong"."""

    def __init__(self, where, message):
        super().__init__(f"{where}: {message}")
