#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDM_BUILD_TESTS=ON -DDM_SANITIZE=ON >/dev/null
cmake --build build-tests
export QT_QPA_PLATFORM=offscreen
cd build-tests
ctest --output-on-failure -j "$(nproc)"
