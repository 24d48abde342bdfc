#!/usr/bin/env python3
"""The game libraries' layers: each may link and include only the libraries below it.

Reads every game library's link list (the `target_link_libraries` calls of its folder's
CMakeLists.txt) and the `#include "X/..."` lines of its sources and headers, and names each edge
that breaks the order: a cycle in the link graph, a link or an include of a library on the same
level or above. Exit status 1 with one line per fault, 0 when the tree keeps the order.

    check_layers.py [ROOT]      (ROOT: the source tree, default: two folders up)
"""
import os
import re
import sys

# The allowed order, lowest first. A library uses only libraries of lower levels; the libraries
# of one level use nothing of each other.
LEVELS = [
    ["engine"],
    ["bremto"],
    ["shell"],
    ["server"],
    ["models"],
    ["statemachine"],
    ["cutscenes"],
    ["online"],
    ["worldmap"],
    ["battle"],
    ["battle_hud"],
    ["territory"],
    ["heroes", "altar_forge", "rewards"],
    ["tutorials"],
    ["app"],
]

# Where each library's sources live (relative to the root), and folders inside it that belong to
# another library.
FOLDERS = {"bremto": "models/bremto"}
INNER = {"models": ["models/bremto"]}

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")
LINK_CALL = re.compile(r"target_link_libraries\s*\(([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z_]+)/', re.M)


def level_of():
    return {lib: n for n, level in enumerate(LEVELS) for lib in level}


def folder_of(lib):
    return FOLDERS.get(lib, lib)


def library_of_target(target):
    """The library a CMake target belongs to, or None for a target outside the game's."""
    if target == "morvane":
        return "app"
    if not target.startswith("morvane_"):
        return None
    name = target[len("morvane_"):]
    if name == "engine" or name.startswith("engine_"):
        return "engine"
    return name if name in level_of() else None


def own_files(root, lib, endings):
    """Files of `lib`'s folder ending in one of `endings`, without its inner libraries' folders."""
    base = os.path.join(root, folder_of(lib))
    skip = {os.path.normpath(os.path.join(root, inner)) for inner in INNER.get(lib, [])}
    for here, dirs, files in os.walk(base):
        dirs[:] = sorted(d for d in dirs if os.path.normpath(os.path.join(here, d)) not in skip)
        for name in sorted(files):
            if name.endswith(endings):
                yield os.path.join(here, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def links(root):
    """Target -> targets it links, from the game libraries' CMakeLists.txt files."""
    graph = {}
    for lib in level_of():
        for path in own_files(root, lib, ("CMakeLists.txt",)):
            text = re.sub(r"#[^\n]*", "", read(path))
            for call in LINK_CALL.finditer(text):
                words = call.group(1).split()
                if not words:
                    continue
                used = [w for w in words[1:] if library_of_target(w)]
                graph.setdefault(words[0], []).extend(used)
    return graph


def cycles(graph):
    """One message per cycle found by a depth-first walk of the link graph."""
    found, state, path = [], {}, []

    def walk(node):
        state[node] = "open"
        path.append(node)
        for used in graph.get(node, []):
            if state.get(used) == "open":
                loop = path[path.index(used):] + [used]
                found.append("link cycle: " + " -> ".join(loop))
            elif used not in state:
                walk(used)
        path.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            walk(node)
    return found


def link_order(graph):
    levels, faults = level_of(), []
    for target in sorted(graph):
        user = library_of_target(target)
        for used_target in graph[target]:
            used = library_of_target(used_target)
            if user and used and user != used and levels[used] >= levels[user]:
                faults.append(f"link {target} -> {used_target}: {user} may not use {used}, "
                              f"which is not below it")
    return faults


def include_order(root):
    levels, faults = level_of(), []
    for lib in levels:
        for path in own_files(root, lib, SOURCE_ENDINGS):
            text = read(path)
            for match in INCLUDE.finditer(text):
                used = match.group(1)
                if used in levels and used != lib and levels[used] >= levels[lib]:
                    line = text.count("\n", 0, match.start()) + 1
                    where = os.path.relpath(path, root)
                    faults.append(f"include {where}:{line}: {lib} may not include {used}/, "
                                  f"which is not below it")
    return faults


def check(root):
    graph = links(root)
    return cycles(graph) + link_order(graph) + include_order(root)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s); the allowed order is in tests/layers/check_layers.py")
        return 1
    print("the game libraries keep their layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
