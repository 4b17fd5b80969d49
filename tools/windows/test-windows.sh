#!/usr/bin/env bash
# Builds the Windows tests (after tools/build-windows.sh) and runs them under
# Wine: the Qt-Core-only suites and the player session against the packaged
# program. They are the tests of build-windows/build, all labelled "wine".
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-windows/build
[ -f "$BUILD/CMakeCache.txt" ] || { echo "test-windows: run tools/build-windows.sh first" >&2; exit 1; }
nice -n 10 cmake --build "$BUILD" --parallel "${QUELLMARK_WINDOWS_JOBS:-2}"
ctest --test-dir "$BUILD" --output-on-failure -j2 -L wine
