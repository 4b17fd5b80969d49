#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program on a virtual X server with xdotool:
#   - a left-button and a right-button drag of the picture, the second one
#     outrunning the window in one step, move the window so that the pressed
#     point stays under the pointer;
#   - pressing "Выход" and releasing elsewhere leaves the program running;
#   - clicking "Выход" ends it with exit code 0, and the working files in its
#     folder are left exactly as they were.
# Usage: real_program_x11.sh PATH/TO/quellmark
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  program="$1"
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed"
      exit 77
    fi
  done
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  # The player's settings, which the program reads, in a scratch folder.
  export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
  cp "$program" "$scratch/quellmark"
  # Portable, as in the build folder: its working files are these.
  cp "$(dirname "$program")/quellmark-portable.txt" "$scratch/"
  for name in l2.ini dec-l2.ini enc-dec-l2.ini; do
    printf 'working file %s\r\n[Engine.GameEngine]\r\nCacheSizeMegs=64\r\n' "$name" >"$scratch/$name"
    cp "$scratch/$name" "$scratch/$name.expected"
  done
  # On a virtual X server of its own, which answers before the program starts.
  bash "$(dirname "$0")/../e2e/own_x_server.sh" bash "$0" --inside "$scratch"
  for name in l2.ini dec-l2.ini enc-dec-l2.ini; do
    if ! cmp -s "$scratch/$name" "$scratch/$name.expected"; then
      echo "FAIL: $name was changed or removed by closing the program"
      exit 1
    fi
  done
  echo "ok: the working files are as they were"
  exit 0
fi

scratch="$2"
cd "$scratch"
export QT_QPA_PLATFORM=xcb

./quellmark &
pid=$!
finish() { kill "$pid" 2>/dev/null || true; }
trap finish EXIT

wid="$(timeout 30 xdotool search --sync --onlyvisible --name '^Quellmark$' | head -n1)"
if [ -z "$wid" ]; then
  echo "FAIL: the window did not appear"
  exit 1
fi

X=0 Y=0
position() { eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^[XY]=')"; }

# Waits until the window stands at $1,$2 (up to 15 s).
wait_for_position() {
  for _ in $(seq 300); do
    position
    if [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ]; then return 0; fi
    sleep 0.05
  done
  echo "FAIL: the window is at $X,$Y, expected $1,$2 ($3)"
  exit 1
}

# Drags with button $1 from window point 600,300 by $2,$3 in many small steps
# sent in one burst (faster than the window can follow), then by $4,$5 in
# one step.
drag() {
  local button=$1 dx=$2 dy=$3 jx=$4 jy=$5 steps=60
  position
  local x0=$X y0=$Y gx=$((X + 600)) gy=$((Y + 300))
  local burst=()
  for step in $(seq "$steps"); do
    burst+=(mousemove $((gx + dx * step / steps)) $((gy + dy * step / steps)))
  done
  xdotool mousemove "$gx" "$gy" mousedown "$button" "${burst[@]}"
  wait_for_position $((x0 + dx)) $((y0 + dy)) "fast drag with button $button"
  xdotool mousemove $((gx + dx + jx)) $((gy + dy + jy))
  wait_for_position $((x0 + dx + jx)) $((y0 + dy + jy)) "drag with button $button"
  xdotool mouseup "$button"
}

position
echo "window shown at $X,$Y"
drag 1 -240 -180 -120 -90
echo "left-button drag: window at $X,$Y"
drag 3 240 200 300 240
echo "right-button drag with the pointer outrunning the window: window at $X,$Y"

# Press on the exit link, slide off onto the bubble, release: no click.
position
xdotool mousemove $((X + 760)) $((Y + 15)) mousedown 1
xdotool mousemove $((X + 650)) $((Y + 80)) mouseup 1
# The program handles its events in order: once this drag has moved the
# window, the release above has been handled too.
drag 1 10 10 0 0
if ! kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: releasing outside the exit link ended the program"
  exit 1
fi
echo "press on the exit link released elsewhere: still running"

position
xdotool mousemove $((X + 760)) $((Y + 15)) click 1
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: clicking the exit link did not end the program"
  exit 1
fi
trap - EXIT
set +e
wait "$pid"
code=$?
set -e
if [ "$code" -ne 0 ]; then
  echo "FAIL: the program ended with exit code $code"
  exit 1
fi
echo "ok: the exit link ended the program with exit code 0"
