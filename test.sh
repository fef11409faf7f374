#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# GEARFRONT_SANITIZE=1 builds with AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

BUILD_DIR=${BUILD_DIR:-build}
CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${GEARFRONT_SANITIZE:-0}" = "1" ]; then
  BUILD_DIR=${BUILD_DIR}-asan
  CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=Debug -DGEARFRONT_SANITIZE=ON)
fi
JOBS=$(nproc)
cmake -S . -B "$BUILD_DIR" "${CMAKE_ARGS[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300
