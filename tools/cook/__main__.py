import sys
from pathlib import Path

# Run as a folder, Python puts the package's inside on the path; imports need the folder above it.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from cook.cli import main

sys.exit(main(sys.argv[1:]))
