#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test. Qt tests use
# the offscreen platform; all tests run on a private session bus, so the
# D-Bus tests never touch the user's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
dbus-run-session -- ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
