#!/usr/bin/env bash
# Sets up, builds and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
echo "The windowed program Vertana is not built yet; the engine libraries and tools are built in ${BUILD_DIR:-build}/."
