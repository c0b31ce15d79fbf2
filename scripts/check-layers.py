#!/usr/bin/env python3
"""Checks that the source folders are layers.

The layer order is the comment at the top of the root CMakeLists.txt, lowest
layer first. The script counts the #include "<folder>/..." lines between
folders and fails when
  - a folder includes a folder of its own layer or of a layer above it (so
    no two folders include each other),
  - a folder holding sources is missing from the layer order,
  - a library's CMakeLists.txt does not link exactly the project libraries
    its files include (dm_library DEPS), or
  - a link group, --start-group or a link multiplicity appears in the build.
Every finding names the file and line. Run from anywhere:
  scripts/check-layers.py [--counts] [--graphviz CMAKE]
--counts prints the folder-level include count even when all is well.
--graphviz configures the project in a temporary folder with the given cmake
and its --graphviz option, and fails on a cycle among the project's libraries.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Folders that hold no library of the system.
NOT_LAYERED = {"tests", "scripts", "cmake", "build", ".git"}
# Libraries whose target name is not the folder's name with "_" for "/".
TARGET_NAMES = {"platform/serial/loader": "flash_loader_core"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def read_layers():
    """The layers of the root CMakeLists.txt comment: lines '#   folder folder  -- note'."""
    layers = []
    in_block = False
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#"):
                break
            text = line[1:].split("--")[0]
            if "Layers" in text:
                in_block = True
                continue
            if in_block and line.startswith("#   ") and text.strip():
                layers.append(text.split())
    if not layers:
        sys.exit("check-layers: no layer order at the top of CMakeLists.txt")
    return layers


def folder_of(path, folders):
    """The longest layered folder that holds path (a path relative to ROOT)."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def source_files():
    for top in sorted(os.listdir(ROOT)):
        if top in NOT_LAYERED or top.startswith(".") or top.startswith("build"):
            continue
        base = os.path.join(ROOT, top)
        if not os.path.isdir(base):
            continue
        for directory, subdirs, files in os.walk(base):
            subdirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(directory, name), ROOT)


def target_of(folder):
    return TARGET_NAMES.get(folder, folder.replace("/", "_"))


def linked_libraries(folder, targets):
    """The project libraries the folder's dm_library names in DEPS and PRIVATE_DEPS, or None."""
    cmake = os.path.join(ROOT, folder, "CMakeLists.txt")
    if not os.path.exists(cmake):
        return None
    with open(cmake, encoding="utf-8") as f:
        text = re.sub(r"#[^\n]*", "", f.read())
    match = re.search(r"dm_library\(\s*" + re.escape(target_of(folder)) + r"\b([^)]*)\)", text)
    if not match:
        return None
    return {word for word in match.group(1).split() if word in targets}


def graph_cycles(cmake, libraries):
    """Cycles among the project's libraries in the graph cmake --graphviz draws."""
    with tempfile.TemporaryDirectory() as build:
        dot = os.path.join(build, "libraries.dot")
        subprocess.run([cmake, "-S", ROOT, "-B", build, f"--graphviz={dot}"], check=True,
                       stdout=subprocess.DEVNULL)
        with open(dot, encoding="utf-8") as f:
            text = f.read()
    names = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
    edges = collections.defaultdict(set)
    for a, b in re.findall(r'"(node\d+)" -> "(node\d+)"', text):
        if names.get(a) in libraries and names.get(b) in libraries:
            edges[names[a]].add(names[b])
    print(f"Library graph: {sum(len(v) for v in edges.values())} links among {len(libraries)} libraries.")
    cycles = []
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(edges[node]):
            if state.get(nxt) == "open":
                cycles.append(" -> ".join(path[path.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(libraries):
        if node not in state:
            visit(node, [node])
    return cycles


def main():
    layers = read_layers()
    rank = {}
    for index, layer in enumerate(layers):
        for folder in layer:
            rank[folder] = index
    folders = list(rank)
    targets = {target_of(folder): folder for folder in folders}
    problems = []
    counts = collections.Counter()
    included_by_library = collections.defaultdict(set)

    for path in source_files():
        here = folder_of(path, folders)
        if here is None:
            top = path.split("/")[0]
            problems.append(f"{path}: folder {top}/ is not in the layer order of CMakeLists.txt")
            continue
        library_file = os.path.dirname(path) == here
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                there = folder_of(match.group(1), folders)
                if there is None or there == here:
                    continue
                counts[(here, there)] += 1
                if library_file:
                    included_by_library[here].add(there)
                if rank[there] >= rank[here]:
                    where = "its own layer" if rank[there] == rank[here] else "a layer above it"
                    problems.append(f"{path}:{number}: {here}/ includes {match.group(1)} of {where} ({there}/)")

    for folder in folders:
        linked = linked_libraries(folder, targets)
        if linked is None:
            continue
        wanted = {target_of(f) for f in included_by_library[folder]}
        for name in sorted(wanted - linked):
            problems.append(f"{folder}/CMakeLists.txt: its files include {targets[name]}/ but it does not link {name}")
        for name in sorted(linked - wanted):
            problems.append(f"{folder}/CMakeLists.txt: links {name} but none of its files include {targets[name]}/")

    for path in cmake_files():
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                code = line.split("#")[0]
                for word in ("LINK_GROUP", "--start-group", "LINK_INTERFACE_MULTIPLICITY"):
                    if word in code:
                        problems.append(f"{path}:{number}: {word}: the libraries must form a graph without cycles")

    if "--graphviz" in sys.argv:
        cmake = sys.argv[sys.argv.index("--graphviz") + 1]
        for cycle in graph_cycles(cmake, set(targets)):
            problems.append(f"cmake --graphviz: the libraries link in a cycle: {cycle}")

    if problems or "--counts" in sys.argv:
        print("Folder-level include count (from -> to: includes), layers lowest first:")
        for index, layer in enumerate(layers):
            print(f"  layer {index}: {' '.join(layer)}")
        for (a, b), n in sorted(counts.items(), key=lambda item: (rank[item[0][0]], item[0])):
            print(f"  {a} -> {b}: {n}")
    if problems:
        print(f"\n{len(problems)} layering problem(s):")
        for problem in problems:
            print("  " + problem)
        print("\nA call that must go up goes through an interface declared below and implemented above"
              " (MainWindowHost in appservices/, FirmwarePageHost in firmware/, MainWindowWriteHost in settings/).")
        return 1
    print(f"Layers hold: {sum(counts.values())} includes between {len(folders)} folders, none upward.")
    return 0


def cmake_files():
    found = ["CMakeLists.txt"]
    for top in sorted(os.listdir(ROOT)):
        base = os.path.join(ROOT, top)
        if top.startswith(".") or top.startswith("build") or not os.path.isdir(base):
            continue
        for directory, subdirs, files in os.walk(base):
            subdirs.sort()
            for name in sorted(files):
                if name == "CMakeLists.txt" or name.endswith(".cmake"):
                    found.append(os.path.relpath(os.path.join(directory, name), ROOT))
    return sorted(found)


if __name__ == "__main__":
    sys.exit(main())
