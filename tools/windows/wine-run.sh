#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine for the tests: the test prefix in
# PREFIX_FOLDER (made on first use, see wine-prefix.sh) and the DLL folders
# on Wine's search path. The Windows build gives this script to CMake as the
# cross-compiling emulator, so CTest starts every Windows test program
# through it. (The player sessions of the zip and the installer do not come
# through here: they run the program with nothing on Wine's DLL path.)
#   wine-run.sh PREFIX_FOLDER DLL_FOLDERS(colon-separated) PROGRAM [ARGUMENTS...]
#
# The program's output goes into a file, never straight into CTest's pipe,
# and is passed on from there while it runs. Wine starts helper processes
# for a Windows program (a headless console host, conhost.exe, for a console
# program; services, the desktop process) that inherit its standard output
# and error and may outlive it by minutes. Holding CTest's pipe, such a
# helper makes CTest wait for the end of the pipe after the test has ended,
# until the test's time limit (once 900 s). Holding a file, it makes no one
# wait. Standard input is /dev/null for the same reason.
set -euo pipefail
PREFIX_FOLDER="$1"
DLL_FOLDERS="$2"
shift 2
eval "$(bash "$(dirname "$0")/wine-prefix.sh" "$PREFIX_FOLDER")"
winepath=""
IFS=: read -r -a folders <<< "$DLL_FOLDERS"
for folder in "${folders[@]}"; do
  winepath="${winepath:+$winepath;}Z:${folder//\//\\}"
done
export WINEPATH="$winepath"
# Keep wineserver up a while between the many short test runs; a cold start
# costs most of a second each time. It is a daemon: its output goes nowhere.
# The delay is attached to -p: "-p 30" would be -p alone, which keeps the
# server and its services up for ever.
"$(dirname "$WINE64")/wineserver" -p30 </dev/null >/dev/null 2>&1 || true
# Wine hands the Linux environment to Windows programs; Linux Qt settings
# have no meaning there.
unset QT_QPA_PLATFORM QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH

output="$(mktemp "${TMPDIR:-/tmp}/wine-run-output.XXXXXX")"
trap 'rm -f "$output"' EXIT
"$WINE64" "$@" </dev/null >"$output" 2>&1 &
program=$!
# tail ends once the program's process has ended, after passing on the rest
# of the file; it is the only process here that writes into CTest's pipe.
tail -n +1 -s 0.2 --pid="$program" -f "$output"
status=0
wait "$program" || status=$?
exit "$status"
