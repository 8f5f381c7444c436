#!/usr/bin/env bash
# Sets up, builds and runs dictool translate on the sample dictionaries; no
# display is needed. Usage: scripts/translate.sh [es-pl|pl-es] TEXT
# (default es-pl). Without a source analysis built into dictool it says so
# and exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
direction=es-pl
if [[ $# -ge 1 && ( $1 == es-pl || $1 == pl-es ) ]]; then
  direction=$1
  shift
fi
if [[ $# -ne 1 ]]; then
  echo "usage: scripts/translate.sh [es-pl|pl-es] TEXT" >&2
  exit 2
fi
build="${BUILD_DIR:-build}"
bash scripts/setup.sh
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "${JOBS:-3}" --target dictool sample_dictionaries >/dev/null
exec "$build/apps/dictool/dictool" translate "$direction" "$1" --folder "$build/sample-dictionaries"
