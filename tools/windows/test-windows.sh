#!/usr/bin/env bash
# Builds the Windows tests (after tools/build-windows.sh) and runs them under
# Wine: the Qt-Core-only suites and the player session against the packaged
# program. They are the tests of build-windows/build, all labelled "wine".
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-windows/build
[ -f "$BUILD/CMakeCache.txt" ] || { echo "test-windows: run tools/build-windows.sh first" >&2; exit 1; }
nice -n 10 cmake --build "$BUILD" --parallel "${QUELLMARK_WINDOWS_JOBS:-2}"
# The prefix first (10-20 s): CTest gives a test binary 5 s to list its
# tests, and the first Wine start in a new prefix takes longer than that.
eval "$(bash tools/windows/wine-prefix.sh "$BUILD/wine-prefix")"
# The server and Wine's services start here, holding /dev/null: started by a
# test instead, they would keep that test's output pipe open and CTest would
# wait for them until its time limit.
"$(dirname "$WINE64")/wineserver" -p 60 >/dev/null 2>&1
"$WINE64" wineboot >/dev/null 2>&1 || true
status=0
ctest --test-dir "$BUILD" --output-on-failure -j2 -L wine || status=$?
"$(dirname "$WINE64")/wineserver" -k 2>/dev/null || true
exit "$status"
