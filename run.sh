#!/usr/bin/env bash
# Installs what is missing, builds and starts the game: a window when a display
# exists, headless otherwise. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target gearfront
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/gearfront --headless "$@"
fi
exec ./build/app/gearfront "$@"
