#!/usr/bin/env python3
"""Checks that the source folders are layers.

The layer order is the comment at the top of the root CMakeLists.txt, lowest
layer first. The script resolves every #include as the compiler does ("..."
beside the including file first, then "..." and <...> under the project root,
where every library's include folder points), counts the includes between
folders, configures the project with its tests with cmake to learn every link
the build makes (dm_library's, and any target_link_libraries anywhere, the
tests' CMake files too), and fails when
  - a folder includes a folder of its own layer or of a layer above it (so
    no two folders include each other),
  - a target links a library of a folder of its own layer or of a layer above
    the target's folder,
  - a target links anything but a target or a library file outside the tree
    (a generator expression other than cmake's own $<LINK_ONLY:...>, a bare
    name), since the layer of what it links cannot be known,
  - a folder holding sources is missing from the layer order,
  - a library does not link exactly the project libraries its files include,
  - the libraries link in a cycle, or
  - a link group, --start-group or a link multiplicity appears in the build.
Every finding names the file and line. Run from anywhere:
  scripts/check-layers.py [--counts] [--cmake CMAKE] [--root FOLDER]
--counts prints the folder-level include count even when all is well.
--cmake names the cmake that configures the project (default: cmake on PATH).
--root checks another source tree (the script's own test uses it).
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Folders that hold no library of the system.
NOT_LAYERED = {"tests", "scripts", "cmake", "build", ".git"}
# Libraries whose target name is not the folder's name with "_" for "/".
TARGET_NAMES = {"platform/serial/loader": "flash_loader_core"}
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
# Included after the project() call: once every folder is read, it writes each
# target's folder and the libraries it links, one target a line, and each
# imported target (a package's library) that a folder found.
LINK_DUMP = r"""
function(check_layers_write_links)
  set(lines "")
  set(folders "${CMAKE_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    file(RELATIVE_PATH where "${CMAKE_SOURCE_DIR}" "${folder}")
    foreach(target ${targets})
      get_property(type TARGET ${target} PROPERTY TYPE)
      set(linked "")
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_property(linked TARGET ${target} PROPERTY LINK_LIBRARIES)
      endif()
      get_property(interface TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES)
      string(APPEND lines "built\t${where}\t${target}\t${linked};${interface}\n")
    endforeach()
    get_property(imported DIRECTORY "${folder}" PROPERTY IMPORTED_TARGETS)
    foreach(target ${imported})
      string(APPEND lines "imported\t${where}\t${target}\t\n")
    endforeach()
  endwhile()
  file(WRITE "${CMAKE_BINARY_DIR}/check-layers-links.txt" "${lines}")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL check_layers_write_links)
"""


def read_layers(root):
    """The layers of the root CMakeLists.txt comment: lines '#   folder folder  -- note'."""
    layers = []
    in_block = False
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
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
    """The longest layered folder that holds path (a path relative to the root)."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def source_files(root):
    for top in sorted(os.listdir(root)):
        if top in NOT_LAYERED or top.startswith(".") or top.startswith("build"):
            continue
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for directory, subdirs, files in os.walk(base):
            subdirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(directory, name), root)


def resolve_include(root, path, quote, name):
    """The root-relative file an include in path names, as the compiler finds it, or None outside the tree."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
    under_root = os.path.normpath(name)
    for candidate in ([beside] if quote == '"' else []) + [under_root]:
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    # A file not in the tree (a system header, or one not written yet) is taken at its word.
    guess = beside if quote == '"' and name.startswith(".") else under_root
    return None if guess.startswith("..") else guess


def target_of(folder):
    return TARGET_NAMES.get(folder, folder.replace("/", "_"))


def configured_links(root, cmake):
    """({target: (folder, set of linked names)} for every target the configured build defines,
    the set of imported targets).

    The project is configured with its tests, so that a link written among the
    tests' CMake files is seen too."""
    if cmake is None:
        sys.exit("check-layers: no cmake on PATH; name one with --cmake")
    with tempfile.TemporaryDirectory() as build:
        dump = os.path.join(build, "check-layers-links.cmake")
        with open(dump, "w", encoding="utf-8") as f:
            f.write(LINK_DUMP)
        run = subprocess.run([cmake, "-S", root, "-B", build, "-DDM_BUILD_TESTS=ON",
                              f"-DCMAKE_PROJECT_INCLUDE={dump}"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            sys.exit(f"check-layers: cmake could not configure {root}:\n{run.stderr}")
        with open(os.path.join(build, "check-layers-links.txt"), encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    links = {}
    imported = set()
    for kind, where, target, linked in rows:
        if kind == "imported":
            imported.add(target)
            continue
        # cmake itself writes a static library's private links as $<LINK_ONLY:name>.
        names = {re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", name) for name in linked.split(";") if name}
        links[target] = (where, names - {target})
    return links, imported


def unresolved(name, links, imported, root):
    """Whether a linked name is none of: a target of the build, an imported target, a library file outside the tree.

    Anything else (a generator expression, a bare name, a file of the tree or
    its build) may hide a link to a library of the project."""
    if name in links or name in imported:
        return False
    if os.path.isabs(name) and os.path.isfile(name):
        path = os.path.realpath(name)
        return path.startswith(os.path.realpath(root) + os.sep)
    return True


def cmake_commands(root):
    """(file, line, argument words) of every command in the build's CMake files."""
    for path in cmake_files(root):
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for match in re.finditer(r"\w+\s*\(([^()]*)\)", text):
            yield path, text.count("\n", 0, match.start()) + 1, match.group(1).split()


def link_line(root, target, name, folder):
    """Where the link of target to name is written: the command naming both, else the folder's CMakeLists.txt."""
    for path, number, words in cmake_commands(root):
        words = [word.strip('"') for word in words]
        if words[:1] == [target] and name in words[1:]:
            return f"{path}:{number}"
    return f"{folder}/CMakeLists.txt"


def link_cycles(edges):
    """Cycles in {target: set of linked targets}."""
    cycles = []
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                cycles.append(" -> ".join(path[path.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            visit(node, [node])
    return cycles


def layer_word(rank, here, there):
    return "its own layer" if rank[there] == rank[here] else "a layer above it"


def main():
    parser = argparse.ArgumentParser(description="Checks that the source folders are layers.")
    parser.add_argument("--counts", action="store_true")
    parser.add_argument("--cmake", default=shutil.which("cmake"))
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    layers = read_layers(root)
    rank = {}
    for index, layer in enumerate(layers):
        for folder in layer:
            rank[folder] = index
    folders = list(rank)
    targets = {target_of(folder): folder for folder in folders}
    problems = []
    counts = collections.Counter()
    included_by_library = collections.defaultdict(set)

    for path in source_files(root):
        here = folder_of(path, folders)
        if here is None:
            top = path.split("/")[0]
            problems.append(f"{path}: folder {top}/ is not in the layer order of CMakeLists.txt")
            continue
        library_file = os.path.dirname(path) == here
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = resolve_include(root, path, match.group(1), match.group(2))
                there = folder_of(included, folders) if included else None
                if there is None or there == here:
                    continue
                counts[(here, there)] += 1
                if library_file:
                    included_by_library[here].add(there)
                if rank[there] >= rank[here]:
                    problems.append(f"{path}:{number}: {here}/ includes {match.group(2)} of"
                                    f" {layer_word(rank, here, there)} ({there}/)")

    links, imported = configured_links(root, args.cmake)
    folder_of_target = {target: folder_of(where, folders) for target, (where, _) in links.items()}
    folder_of_target.update(targets)
    edges = {}
    for target, (where, linked) in sorted(links.items()):
        here = folder_of_target[target]
        for name in sorted(name for name in linked if unresolved(name, links, imported, root)):
            problems.append(f"{link_line(root, target, name, where or '.')}: {target} links {name}, which is not"
                            " a target or a library file outside the tree, so its layer cannot be known")
        edges[target] = {name for name in linked if name in links}
        for name in sorted(edges[target]):
            there = folder_of_target[name]
            if here is None or there is None or there == here or rank[there] < rank[here]:
                continue
            problems.append(f"{link_line(root, target, name, here)}: {target} ({here}/) links {name} of"
                            f" {layer_word(rank, here, there)} ({there}/)")
    for cycle in link_cycles(edges):
        problems.append(f"cmake: the libraries link in a cycle: {cycle}")

    for folder in folders:
        target = target_of(folder)
        if target not in links:
            continue
        linked = {name for name in links[target][1] if name in targets}
        wanted = {target_of(f) for f in included_by_library[folder]}
        for name in sorted(wanted - linked):
            problems.append(f"{folder}/CMakeLists.txt: its files include {targets[name]}/ but {target} does not link {name}")
        for name in sorted(linked - wanted):
            problems.append(f"{link_line(root, target, name, folder)}: {target} links {name}"
                            f" but none of its files include {targets[name]}/")

    for path in cmake_files(root):
        with open(os.path.join(root, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                code = line.split("#")[0]
                for word in ("LINK_GROUP", "--start-group", "LINK_INTERFACE_MULTIPLICITY"):
                    if word in code:
                        problems.append(f"{path}:{number}: {word}: the libraries must form a graph without cycles")

    if problems or args.counts:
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
    print(f"Layers hold: {sum(counts.values())} includes between {len(folders)} folders and"
          f" {sum(len(e) for e in edges.values())} links among {len(links)} targets, none upward.")
    return 0


def cmake_files(root):
    found = ["CMakeLists.txt"]
    for top in sorted(os.listdir(root)):
        base = os.path.join(root, top)
        if top.startswith(".") or top.startswith("build") or not os.path.isdir(base):
            continue
        for directory, subdirs, files in os.walk(base):
            subdirs.sort()
            for name in sorted(files):
                if name == "CMakeLists.txt" or name.endswith(".cmake"):
                    found.append(os.path.relpath(os.path.join(directory, name), root))
    return sorted(found)


if __name__ == "__main__":
    sys.exit(main())
