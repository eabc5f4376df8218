#!/usr/bin/env python3
"""Checks that includes under src/ point down the layers only, and that each library stays inside its wrapper."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# A layer may include its own rank and the lower ones. The modes stand above the meta-game and start-up above both:
# what meta needs of a mode reaches it through the profile's slots, an interface or a registration.
RANKS = {"engine": 0, "platform": 1, "core": 2, "presentation": 3, "battle": 4, "meta": 5, "modes": 6, "app": 7}

# The stand-in server shares no state with the game: it builds on the engine alone, and no layer includes it.
SERVER_MAY_INCLUDE = {"server", "engine"}

# The start of a library's header path, and the folders that wrap that library.
WRAPPERS = {
    "AL/": ["engine/audio"],
    "box2d/": ["engine/physics"],
    "boost/": ["engine/net", "server"],
    "CLI/": ["app", "server"],
    "curl/": ["engine/net"],
    "epoxy/": ["engine/render"],
    "freetype/": ["engine/text"],
    "ft2build.h": ["engine/text"],
    "glm/": ["engine/math"],
    "nlohmann/": ["engine/reflect", "server"],
    "openssl/": ["engine", "server"],
    "SDL": ["engine/window", "engine/render"],
    "sqlite3.h": ["engine/storage", "server"],
    "stb": ["engine"],
    "unicode/": ["engine/text", "engine/format"],
    "zlib.h": ["engine"],
}

INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')


def read_includes():
    """Maps each source file, by its path from src/, to its (line number, included path) pairs."""
    includes = {}
    for file in sorted(SOURCES.rglob("*")):
        if file.suffix in (".h", ".cpp"):
            lines = enumerate(file.read_text(encoding="utf-8").splitlines(), 1)
            found = [(number, match[1]) for number, line in lines if (match := INCLUDE.match(line))]
            includes[file.relative_to(SOURCES).as_posix()] = found
    return includes


def wrappers_of(header):
    return next((folders for start, folders in WRAPPERS.items() if header.startswith(start)), None)


def is_inside(file, folders):
    return any(file.startswith(folder + "/") for folder in folders)


def find_private_headers(includes):
    """Maps each header that brings in a library, directly or not, to the folders that may use it."""
    private = {}
    while True:
        found = {
            file: folders
            for file, lines in includes.items()
            if file.endswith(".h") and file not in private
            for _, header in lines
            if (folders := wrappers_of(header) or private.get(header))
        }
        if not found:
            return private
        private.update(found)


def find_fault(file, header, private):
    layer = file.split("/")[0]
    target = header.split("/")[0]
    if target == "..":
        return "include by the path from src/"
    if layer == "server" and target in RANKS and target not in SERVER_MAY_INCLUDE:
        return "the server may not include the game"
    if layer != "server" and (target == "server" or RANKS.get(target, 0) > RANKS[layer]):
        return f"{layer} may not include {target}"
    folders = wrappers_of(header) or private.get(header)
    if folders and not is_inside(file, folders):
        return f"this brings in a library that only {', '.join(folders)} may use"
    return None


def find_faults(includes):
    private = find_private_headers(includes)
    for file, lines in includes.items():
        if file.split("/")[0] not in (*RANKS, "server"):
            yield f"src/{file}: not in a known layer"
            continue
        for number, header in lines:
            if fault := find_fault(file, header, private):
                yield f"src/{file}:{number}: {header}: {fault}"


if __name__ == "__main__":
    faults = list(find_faults(read_includes()))
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)
