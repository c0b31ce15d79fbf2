#!/usr/bin/env bash
# Builds the program and starts it. Without a display it shows the main window
# off screen, saves a picture of it as build/app/main-window.png and exits.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target devicemanager
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
exec ./build/app/devicemanager "$@"
