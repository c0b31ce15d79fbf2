#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted as .clang-format says,
# with the clang-format the machine has (scripts/install-deps.sh installs it).
# The files are the .cpp and .h files git tracks; in a copy that is not a git
# checkout, every .cpp and .h file outside the build folders. Names each file
# that differs and fails. Run from anywhere:
#   scripts/check-format.sh [--root FOLDER] [--clang-format PROGRAM]
# --root checks another source tree; --clang-format names the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool=clang-format
while [ $# -gt 0 ]; do
  case "$1" in
    --root) root="$2"; shift 2 ;;
    --clang-format) tool="$2"; shift 2 ;;
    *) echo "usage: $0 [--root FOLDER] [--clang-format PROGRAM]" >&2; exit 2 ;;
  esac
done
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "check-format: no clang-format ('$tool'); scripts/install-deps.sh installs it" >&2
  exit 1
fi
cd "$root"
if [ ! -f .clang-format ]; then
  echo "check-format: $root has no .clang-format" >&2
  exit 1
fi

if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
                               \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0' | sort -z)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ files under $root" >&2
  exit 1
fi

# --dry-run changes no file; each difference is a warning naming its file, and
# --Werror makes any difference, as any failure of the tool, a non-zero status.
status=0
report=$(printf '%s\0' "${files[@]}" |
         xargs -0 -n 40 -P "$(nproc)" "$tool" --style=file --dry-run --Werror 2>&1) || status=$?
mapfile -t differ < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" |
                      sort -u)
if [ ${#differ[@]} -gt 0 ]; then
  echo "${#differ[@]} of ${#files[@]} C++ files differ from .clang-format ($("$tool" --version)):"
  printf '  %s\n' "${differ[@]}"
  echo "Format them with: $tool -i <file>..."
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "check-format: $tool failed:" >&2
  echo "$report" >&2
  exit 1
fi
echo "Format holds: ${#files[@]} C++ files as .clang-format says ($("$tool" --version))."
