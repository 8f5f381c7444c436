#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DVERTANIX_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
