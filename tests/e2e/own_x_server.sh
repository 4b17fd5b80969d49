#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X server (Xvfb) of its own and stops the server
# afterwards; the command's exit code is this script's.
#
#   own_x_server.sh COMMAND [ARGS...]
#
# The server chooses a free display number itself (-displayfd), so sessions
# started at the same moment, by this CTest or by another one on the same
# machine, never pick the same display. It runs with -noreset: without it the
# server resets when its last client leaves, and a program started in that
# moment cannot connect. DISPLAY is set for the command only once the server
# answers a client (xdpyinfo), which on a busy machine can take seconds.
#
# Exit code 77 (a skip for CTest) when Xvfb or xdpyinfo is not installed.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
for tool in Xvfb xdpyinfo; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (bash tools/setup-deps.sh installs it)"
    exit 77
  fi
done

# How long the server may take to come up on a busy machine.
SERVER_DEADLINE_SECONDS=60

SERVER_FOLDER="$(mktemp -d /tmp/quellmark-x-XXXXXX)"
SERVER_PID=""
stop_server() {
  if [ -n "$SERVER_PID" ]; then
    kill "$SERVER_PID" 2>/dev/null || true
    wait "$SERVER_PID" 2>/dev/null || true
  fi
  rm -rf "$SERVER_FOLDER"
}
COMMAND_PID=""
trap stop_server EXIT
# A signal (CTest's timeout) ends the command, then the EXIT trap the server.
trap '[ -z "$COMMAND_PID" ] || kill "$COMMAND_PID" 2>/dev/null; exit 143' TERM INT HUP

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
  3>"$SERVER_FOLDER/display" >"$SERVER_FOLDER/server.log" 2>&1 </dev/null &
SERVER_PID=$!

server_failed() {
  echo "FAIL: the virtual X server did not come up within ${SERVER_DEADLINE_SECONDS}s: $1" >&2
  cat "$SERVER_FOLDER/server.log" >&2 || true
  exit 1
}

# The server writes its display number once it listens...
deadline=$((SECONDS + SERVER_DEADLINE_SECONDS))
number=""
until number="$(tr -dc 0-9 <"$SERVER_FOLDER/display")" && [ -n "$number" ] \
  && [ "$(tail -c1 "$SERVER_FOLDER/display" | od -An -c | tr -d ' ')" = '\n' ]; do
  kill -0 "$SERVER_PID" 2>/dev/null || server_failed "it ended"
  [ "$SECONDS" -lt "$deadline" ] || server_failed "no display number"
  sleep 0.05
done
# ...and is ready once it answers a client.
until xdpyinfo -display ":$number" >/dev/null 2>&1; do
  kill -0 "$SERVER_PID" 2>/dev/null || server_failed "it ended"
  [ "$SECONDS" -lt "$deadline" ] || server_failed "display :$number does not answer"
  sleep 0.05
done

export DISPLAY=":$number"
unset XAUTHORITY
# In the background, so that a signal is handled at once, not after it.
"$@" &
COMMAND_PID=$!
status=0
wait "$COMMAND_PID" || status=$?
COMMAND_PID=""
exit "$status"
