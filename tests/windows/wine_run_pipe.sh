#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The runner CTest starts every Windows test program through
# (tools/windows/wine-run.sh) ends when the program ends, even when a
# process the program started lives on with the program's output handles:
# as Wine's console host or services can. Here the program is cmd, which
# starts the codec double in its hanging mode in the background (start /b,
# so it shares cmd's output) and ends; the runner's output goes into a pipe,
# which must reach its end while the double still runs.
#   wine_run_pipe.sh WINE_RUN PREFIX_FOLDER DLL_FOLDERS CODEC_DOUBLE_EXE SCRATCH
set -euo pipefail
RUNNER=("$1" "$2" "$3")
DOUBLE="$4"
SCRATCH="$5"
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$SCRATCH"
mkdir -p "$SCRATCH"
# A name of its own, to find this double's process among the machine's.
STRAY="stray-$$-$RANDOM.exe"
cp "$DOUBLE" "$SCRATCH/$STRAY"
stray_pids() { pgrep -f "$STRAY" || true; }
clean_up() {
  local pid
  for pid in $(stray_pids); do kill "$pid" 2>/dev/null || true; done
  rm -rf "$SCRATCH"
}
trap clean_up EXIT

export OUTPUT="$SCRATCH/output.txt"
status=0
FAKE_L2ENCDEC_MODE=hang timeout 180 bash -o pipefail -c '"$@" | cat > "$OUTPUT"' runner \
  "${RUNNER[@]}" cmd /c start /b "Z:${SCRATCH//\//\\}\\$STRAY" -s none \
  || status=$?
[ "$status" != 124 ] || fail "the runner's output pipe stayed open for 180 s after cmd had ended"
[ "$status" = 0 ] || fail "the runner ended with $status"
# The scene was what it should be: the double outlived cmd. (Its process may
# be a moment late to show: wait a little for it, with a deadline.)
for _ in $(seq 1 100); do
  [ -n "$(stray_pids)" ] && break
  sleep 0.1
done
[ -n "$(stray_pids)" ] || fail "the double started by cmd is not running: the test showed nothing"
echo "PASS: the runner ended while a process started by the program held its output"
