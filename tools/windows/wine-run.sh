#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine for the tests: the test prefix in
# PREFIX_FOLDER (made on first use, see wine-prefix.sh) and the DLL folders
# on Wine's search path. The Windows build gives this script to CMake as the
# cross-compiling emulator, so CTest starts every Windows test through it.
#   wine-run.sh PREFIX_FOLDER DLL_FOLDERS(colon-separated) PROGRAM [ARGUMENTS...]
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
# costs most of a second each time.
"$(dirname "$WINE64")/wineserver" -p 30 >/dev/null 2>&1 || true
# Wine hands the Linux environment to Windows programs; Linux Qt settings
# have no meaning there.
unset QT_QPA_PLATFORM QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH
exec "$WINE64" "$@"
