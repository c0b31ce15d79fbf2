#!/usr/bin/env python3
"""Runs check-layers.py on small made-up source trees, one breach each.

Each tree has three layers, low < mid < high, one header per folder, one
interface library per folder linking the one below, and a tests folder that
joins the build only when it is configured with its tests. A case appends to a file
or two and states whether the check passes and, if not, a text it must report.
  scripts/check-layers-test.py [--cmake CMAKE]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py")

BASE_TREE = {
    "CMakeLists.txt": "# Layers, lowest first:\n#   low\n#   mid\n#   high\n"
                      "cmake_minimum_required(VERSION 3.22)\nproject(LayersTest LANGUAGES NONE)\n"
                      "foreach(dir low mid high)\n  add_subdirectory(${dir})\nendforeach()\n"
                      "if(DM_BUILD_TESTS)\n  add_subdirectory(tests)\nendif()\n",
    "low/CMakeLists.txt": "add_library(low INTERFACE)\n",
    "low/Low.h": "#pragma once\n#include <vector>\n",
    "mid/CMakeLists.txt": "add_library(mid INTERFACE)\ntarget_link_libraries(mid INTERFACE low)\n",
    "mid/Mid.h": "#pragma once\n#include \"low/Low.h\"\n",
    "high/CMakeLists.txt": "add_library(high INTERFACE)\ntarget_link_libraries(high INTERFACE mid)\n",
    "high/High.h": "#pragma once\n#include \"mid/Mid.h\"\n",
    "tests/CMakeLists.txt": "add_library(test_helpers INTERFACE)\ntarget_link_libraries(test_helpers INTERFACE high)\n",
}

# (name, {file: text appended}, a finding it must report, or None when the check passes)
CASES = [
    ("the tree as built", {}, None),
    ("a quoted include of a folder above", {"low/Low.h": '#include "mid/Mid.h"\n'},
     "low/Low.h:3: low/ includes mid/Mid.h of a layer above it (mid/)"),
    ("a relative include of a folder above", {"low/Low.h": '#include "../high/High.h"\n'},
     "low/Low.h:3: low/ includes ../high/High.h of a layer above it (high/)"),
    ("an angle include of a folder above", {"low/Low.h": "#include <high/High.h>\n"},
     "low/Low.h:3: low/ includes high/High.h of a layer above it (high/)"),
    ("a relative include of its own folder", {"low/Low.h": '#include "./Low.h"\n'}, None),
    ("a quoted include found beside the including file", {"mid/low/Low.h": "#pragma once\n"},
     "mid/CMakeLists.txt:2: mid links low but none of its files include low/"),
    ("a link written in another folder", {"high/CMakeLists.txt": "target_link_libraries(low INTERFACE high)\n"},
     "high/CMakeLists.txt:3: low (low/) links high of a layer above it (high/)"),
    ("a link its files do not need", {"high/CMakeLists.txt": "target_link_libraries(high INTERFACE low)\n"},
     "high/CMakeLists.txt:3: high links low but none of its files include low/"),
    ("an include without its link", {"high/High.h": '#include "low/Low.h"\n'},
     "high/CMakeLists.txt: its files include low/ but high does not link low"),
    ("a folder outside the layer order", {"other/Other.h": "#pragma once\n"},
     "other/Other.h: folder other/ is not in the layer order of CMakeLists.txt"),
    ("a link group", {"mid/CMakeLists.txt": 'target_link_libraries(mid INTERFACE "$<LINK_GROUP:RESCAN,low>")\n'},
     "mid/CMakeLists.txt:3: LINK_GROUP: the libraries must form a graph without cycles"),
    ("an upward link written among the tests", {"tests/CMakeLists.txt": "target_link_libraries(low INTERFACE high)\n"},
     "tests/CMakeLists.txt:3: low (low/) links high of a layer above it (high/)"),
    ("an upward link inside a generator expression",
     {"low/CMakeLists.txt": "target_link_libraries(low INTERFACE $<$<BOOL:1>:high>)\n"},
     "low/CMakeLists.txt:2: low links $<$<BOOL:1>:high>, which is not a target"),
    ("a generator expression among the tests' links",
     {"tests/CMakeLists.txt": 'target_link_libraries(test_helpers INTERFACE "$<$<BOOL:1>:mid>")\n'},
     "tests/CMakeLists.txt:3: test_helpers links $<$<BOOL:1>:mid>, which is not a target"),
    ("an upward link written as cmake writes a private one",
     {"low/CMakeLists.txt": "target_link_libraries(low INTERFACE $<LINK_ONLY:mid>)\n"},
     "low (low/) links mid of a layer above it (mid/)"),
    ("a link by a bare name", {"low/CMakeLists.txt": "target_link_libraries(low INTERFACE high_library)\n"},
     "low/CMakeLists.txt:2: low links high_library, which is not a target"),
    ("a link to a file of the tree", {"low/CMakeLists.txt": "target_link_libraries(low INTERFACE ${PROJECT_SOURCE_DIR}/high/High.h)\n"},
     "low/CMakeLists.txt: low links /"),
    ("a link to an imported target",
     {"low/CMakeLists.txt": "add_library(Package::library INTERFACE IMPORTED)\n"
                            "target_link_libraries(low INTERFACE Package::library)\n"}, None),
    # A library a package finder found outside the tree; cmake itself stands in for it.
    ("a link to a library file outside the tree",
     {"low/CMakeLists.txt": "target_link_libraries(low INTERFACE ${CMAKE_COMMAND})\n"}, None),
]


def run_case(cmake, additions):
    with tempfile.TemporaryDirectory() as root:
        for path, text in BASE_TREE.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        for path, text in additions.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "a", encoding="utf-8") as f:
                f.write(text)
        return subprocess.run([sys.executable, SCRIPT, "--root", root, "--cmake", cmake],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", default=shutil.which("cmake"))
    args = parser.parse_args()
    failures = 0
    for name, additions, finding in CASES:
        run = run_case(args.cmake, additions)
        passed = run.returncode == 0
        if finding is None and not passed:
            verdict = "should pass but failed"
        elif finding is not None and (passed or finding not in run.stdout):
            verdict = f"should report '{finding}'"
        else:
            print(f"ok: {name}")
            continue
        failures += 1
        print(f"FAILED: {name}: {verdict}; the check said:\n{run.stdout}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
