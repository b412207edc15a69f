#!/usr/bin/env python3
"""Fails on any #include in src/ that runs up the layers.

The folders of src/ are stacked, lowest first; a file may include headers of
its own folder and of the folders below it, never of one above. A folder's
ui/ belongs to the folder (its windows use the shared Qt kit in ui/, which
sits below every subsystem). A folder missing from the list is an error, so a
new subsystem takes its place here when it is added.
"""
import pathlib
import re
import sys

# The one statement of the layer order.
LAYERS = [
    "base",        # toolkit-free text, dates, content store
    "shell",       # command registry, main state, saved records
    "ui",          # the shared Qt window kit
    "calendar",
    "bazi",
    "names",
    "numbers",
    "divination",
    "zeri",
    "paipan",
    "ziwei",
    "app",         # composition root: main, main window, CLI, subsystem list
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent / "src"
    rank = {name: i for i, name in enumerate(LAYERS)}
    faults = []
    for folder in sorted(p for p in root.iterdir() if p.is_dir()):
        if folder.name not in rank:
            faults.append(f"src/{folder.name}: folder has no place in the layer order")
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".h", ".cpp", ".in"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m or m.group(1) not in rank:
                    continue
                if rank[m.group(1)] > rank[folder.name]:
                    where = path.relative_to(root.parent)
                    faults.append(f"{where}:{number}: {folder.name}/ includes {m.group(1)}/, a layer above it")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
