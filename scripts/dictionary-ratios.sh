#!/usr/bin/env bash
# Builds the dictionary benchmark (into build/ or $BUILD_DIR, optimised)
# and prints, in one run, the load, process, look-up and memory figures of a
# realistic main dictionary against their references. Needs hunspell-pl and
# hunspell-es (scripts/setup.sh installs them). Optional argument: the number
# of fresh processes per figure (default 21).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DVERTANIX_BENCH=ON >/dev/null
cmake --build "$build" -j "${JOBS:-3}" --target DictionaryBench
exec "$build/bench/DictionaryBench" --ratios "${1:-21}"
