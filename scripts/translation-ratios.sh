#!/usr/bin/env bash
# Builds the translation benchmark (into build-bench/ or $BUILD_DIR) and
# prints its figures against their references: the engine against direct
# look-ups, the first sentence against the same again, a fresh dictool
# translate against a fresh dictool lookup. Needs hunspell-es and hunspell-pl
# (scripts/setup.sh). Optional argument: fresh processes per figure (11).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-bench}"
cmake -S . -B "$build" -G Ninja -DVERTANIX_BENCH=ON >/dev/null
cmake --build "$build" -j "${JOBS:-3}" --target TranslationBench
exec "$build/bench/TranslationBench" --ratios "${1:-11}"
