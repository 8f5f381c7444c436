#!/usr/bin/env bash
# Translation speed against a rule-based peer, run by hand (not a test).
#
# Builds a Release tree with the benchmarks ($BUILD_DIR, default build-rel),
# the real dictionaries with it, makes three texts from what Debian packages
# install (Spanish manual pages as prose, the Spanish messages of command-line
# programs, Polish manual pages as prose) and prints, for es-pl and pl-es:
#   - words/s of a whole "dictool translate" process and of the peer on the
#     same text, both pinned to one core, processor time (user + system);
#     our runs and the peer's alternate on the same text (RUNS of each,
#     after one uncounted warm-up of each), so a spell of load on the
#     machine falls on both sides alike; each side's figure is the median of
#     its runs, printed with the slowest and fastest run beside it, and the
#     ratio is of the two medians (the same statistic for both sides);
#     the peer reads the source language of the text: Spanish
#     through "apertium spa-ita" (package apertium-spa-ita), Polish through
#     "apertium pol-szl" (package apertium-pol-szl);
#   - the first line translated right after the dictionaries are open
#     against the same line again (PeerBench --first, fresh processes);
#   - three workers in one process against one, on three cores
#     (PeerBench --workers).
# The answers are checked: as many translations as lines, none empty, and
# with PEER_REFERENCE=DIR the translations byte for byte those kept in DIR
# (PEER_SAVE_REFERENCE=DIR keeps them). Figures vary on a loaded machine:
# a spread (slowest..fastest) much wider than the gap between the sides
# says the figure is not to be trusted; run again with more RUNS.
#
# Environment: BUILD_DIR, JOBS (3), RUNS (5), WORDS (words a text, 25000),
# CORE (the core for the one-core figures, 1), CORES (three cores, 1,2,3).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-rel}"
runs="${RUNS:-5}"
words="${WORDS:-25000}"
core="${CORE:-1}"
cores="${CORES:-1,2,3}"

for tool in apertium msgunfmt col man taskset /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "peer-ratios: $tool is missing" >&2; exit 2; }
done
for mode in spa-ita pol-szl; do
    [ -d /usr/share/apertium ] && ls /usr/share/apertium/modes/$mode.mode >/dev/null 2>&1 ||
        { echo "peer-ratios: the peer needs apertium-$mode" >&2; exit 2; }
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERTANIX_BENCH=ON >/dev/null
cmake --build "$build" -j "${JOBS:-3}" --target dictool real_dictionaries PeerBench >/dev/null
dictool="$(find "$build/apps" "$build/bin" -maxdepth 2 -name dictool -type f -perm -u+x 2>/dev/null | head -1)"
[ -n "$dictool" ] || { echo "peer-ratios: no dictool in $build" >&2; exit 2; }
peerbench="$build/bench/PeerBench"
dicts="$build/dictionaries"
[ -f "$dicts/report.txt" ] || { echo "peer-ratios: no real dictionaries in $dicts" >&2; exit 2; }

work="$build/peer-bench"
mkdir -p "$work/texts" "$work/out"

# The paragraphs of the manual pages of a language, one a line: those of at
# least eight words that end a sentence, but those left in English.
man_paragraphs() {
    local page
    for page in $(ls /usr/share/man/"$1"/man1/*.gz | LC_ALL=C sort); do
        MANWIDTH=100000 man -E UTF-8 -l "$page" 2>/dev/null | col -bx |
            sed 's/^ *//; s/  */ /g' | awk 'NF >= 8 && /[.:]$/'
    done | grep -viwE 'the|and|is|are|this|with|of'
}
# The translated messages of a few common programs, one a line.
messages() {
    local m
    for m in coreutils apt dpkg grep findutils diffutils tar sed gettext-tools bash; do
        local mo="/usr/share/locale/$1/LC_MESSAGES/$m.mo"
        [ -f "$mo" ] || continue
        msgunfmt --no-wrap "$mo" 2>/dev/null | awk '/^msgstr "/ { sub(/^msgstr "/, ""); sub(/"$/, ""); print }'
    done | sed 's/\\n/ /g; s/\\t/ /g; s/\\"/"/g; s/  */ /g; s/^ //; s/ $//' | awk 'NF >= 3'
}
# About $words words of the input spread over all of it, each line once.
spread() {
    local all
    all="$(mktemp)"
    awk '!seen[$0]++' >"$all"
    local total step
    total="$(wc -w <"$all")"
    step=$((total / words))
    [ "$step" -ge 1 ] || step=1
    awk -v s="$step" -v w="$words" 'NR % s == 0 { n += NF; print; if (n >= w) exit }' "$all"
    rm -f "$all"
}
make_text() {
    local name="$1"
    shift
    [ -s "$work/texts/$name.txt" ] && [ "$(cat "$work/texts/$name.words" 2>/dev/null)" = "$words" ] && return
    # The source lines are kept: another size needs no second rendering.
    [ -s "$work/texts/$name.all" ] || "$@" >"$work/texts/$name.all"
    spread <"$work/texts/$name.all" >"$work/texts/$name.txt"
    echo "$words" >"$work/texts/$name.words"
}
make_text es-prose man_paragraphs es
make_text es-messages messages es
make_text pl-prose man_paragraphs pl

# Processor seconds (user + system, children included) of one run of a
# command reading $1, pinned to one core; its output in $2.
cpu_seconds() {
    local input="$1" output="$2"
    shift 2
    /usr/bin/time -f "%U %S" -o "$work/time" taskset -c "$core" "$@" <"$input" >"$output" 2>"$work/stderr" || {
        echo "peer-ratios: $* failed:" >&2
        cat "$work/stderr" >&2
        exit 1
    }
    awk '{ print $1 + $2 }' "$work/time"
}
# The median, the slowest and the fastest of the seconds on stdin, one a line.
spread_of() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[NR], v[1] }'; }
check_answers() {
    local input="$1" output="$2" what="$3"
    if [ "$(wc -l <"$input")" -ne "$(wc -l <"$output")" ] || grep -qx '' "$output"; then
        echo "peer-ratios: $what: a line was not translated" >&2
        exit 1
    fi
}

echo "words/s: the median of $runs runs of each side, interleaved (slowest..fastest after it)"
printf '%-12s %-6s %20s %20s %7s\n' text pair 'ours' 'peer' ratio
fail=0
for job in es-prose:es-pl es-messages:es-pl pl-prose:pl-es; do
    name="${job%%:*}"
    pair="${job#*:}"
    text="$work/texts/$name.txt"
    n="$(wc -w <"$text")"
    out="$work/out/$name.$pair.txt"
    # The peer's own pipeline for the text's language.
    mode=spa-ita
    [ "${pair%%-*}" = pl ] && mode=pol-szl
    ours="" peer=""
    for ((i = 0; i <= runs; i++)); do
        # Round 0 warms the caches of both and is not counted; the side
        # that goes first changes every round.
        if ((i % 2 == 0)); then
            a="$(cpu_seconds "$text" "$out" "$dictool" translate "$pair" --folder "$dicts")"
            b="$(cpu_seconds "$text" "$work/out/$name.peer.txt" apertium "$mode")"
        else
            b="$(cpu_seconds "$text" "$work/out/$name.peer.txt" apertium "$mode")"
            a="$(cpu_seconds "$text" "$out" "$dictool" translate "$pair" --folder "$dicts")"
        fi
        [ "$i" -eq 0 ] && continue
        ours+="$a"$'\n'
        peer+="$b"$'\n'
    done
    check_answers "$text" "$out" "dictool translate $pair on $name"
    [ -s "$work/out/$name.peer.txt" ] || { echo "peer-ratios: the peer printed nothing" >&2; exit 1; }
    if [ -n "${PEER_REFERENCE:-}" ] && ! cmp -s "$out" "$PEER_REFERENCE/$name.$pair.txt"; then
        echo "peer-ratios: $name $pair differs from the reference in $PEER_REFERENCE" >&2
        fail=1
    fi
    if [ -n "${PEER_SAVE_REFERENCE:-}" ]; then
        mkdir -p "$PEER_SAVE_REFERENCE"
        cp "$out" "$PEER_SAVE_REFERENCE/"
    fi
    read -r am aslow afast <<<"$(printf '%s' "$ours" | spread_of)"
    read -r bm bslow bfast <<<"$(printf '%s' "$peer" | spread_of)"
    awk -v name="$name" -v pair="$pair" -v n="$n" -v am="$am" -v as="$aslow" -v af="$afast" \
        -v bm="$bm" -v bs="$bslow" -v bf="$bfast" 'BEGIN {
            printf "%-12s %-6s %6.0f (%5.0f..%5.0f) %6.0f (%5.0f..%5.0f) %6.2fx\n",
                name, pair, n / am, n / as, n / af, n / bm, n / bs, n / bf, bm / am }'
done

# The in-process figures: the median of $runs fresh processes.
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for job in es-prose:es-pl pl-prose:pl-es; do
    name="${job%%:*}"
    pair="${job#*:}"
    text="$work/texts/$name.txt"
    first="" speed=""
    for ((i = 0; i < runs; i++)); do
        first+="$(taskset -c "$core" "$peerbench" --first "$dicts" "$pair" "$text" | awk '{ print $6 }')"$'\n'
        speed+="$(taskset -c "$cores" "$peerbench" --workers "$dicts" "$pair" "$text" 3 | awk '{ print $6 }')"$'\n'
    done
    echo "$pair first line after open / warm: $(printf '%s' "$first" | median)x;" \
        "three workers / one: $(printf '%s' "$speed" | median)x"
done
exit "$fail"
