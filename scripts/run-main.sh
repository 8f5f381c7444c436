#!/usr/bin/env bash
# Sets up, builds and starts the translator program Vertana with the given
# arguments. Without a desktop (neither DISPLAY nor WAYLAND_DISPLAY set) it
# shows what the program would translate and starts it once on a private
# Xvfb screen, writing a picture of its window into the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build="${BUILD_DIR:-build}"
program="$build/bin/Vertana"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program" "$@"
fi

echo "Vertana's windows need a desktop (DISPLAY or WAYLAND_DISPLAY is not set)."
echo "What its translator window would show for a few sentences (dictool translate, dictionaries of $build/bin):"
dictool="$build/apps/dictool/dictool"
while IFS='|' read -r direction text; do
  printf '  %s  %s\n  => %s\n' "$direction" "$text" \
    "$("$dictool" translate "$direction" "$text" --folder "$build/bin/" 2>&1 || true)"
done <<'SENTENCES'
es-pl|El perro come pan.
es-pl|Mi hermana vive en una casa grande.
pl-es|Kot pije mleko.
pl-es|Mój brat czyta książkę.
SENTENCES

echo "Starting Vertana on a private Xvfb screen ..."
work="$(mktemp -d)"
trap 'kill "${vertana_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# A home of its own, so the run leaves the user's settings alone.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
QT_QPA_PLATFORM=xcb "$program" "$@" &
vertana_pid=$!
window=""
for _ in $(seq 120); do
  window="$(xdotool search --onlyvisible --name 'Tłumacz' 2>/dev/null | head -n1 || true)"
  [[ -n "$window" ]] && break
  kill -0 "$vertana_pid" 2>/dev/null || { echo "Vertana ended before its window showed" >&2; exit 1; }
  sleep 0.25
done
[[ -n "$window" ]] || { echo "Vertana's main window did not show" >&2; exit 1; }
sleep 1
picture="$build/vertana-xvfb.png"
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$picture"
echo "Its window: $picture"
# There is no window manager to ask: the program is ended through its own
# menu, File and its last item, as a user would.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+p
sleep 0.5
xdotool key Up Return
for _ in $(seq 40); do kill -0 "$vertana_pid" 2>/dev/null || break; sleep 0.25; done
if kill -0 "$vertana_pid" 2>/dev/null; then
  echo "Vertana did not end when its window was closed" >&2
  exit 1
fi
wait "$vertana_pid"
status=$?
vertana_pid=""
[[ $status -eq 0 ]] || { echo "Vertana ended with $status" >&2; exit 1; }
echo "Vertana started, showed its window and closed."
