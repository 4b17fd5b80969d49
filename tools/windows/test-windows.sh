#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows tests (after tools/build-windows.sh) and runs them under
# Wine: the Qt-Core-only suites and the player session against the packaged
# program. They are the tests of build-windows/build, all labelled "wine".
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=build-windows/build
[ -f "$BUILD/CMakeCache.txt" ] || { echo "test-windows: run tools/build-windows.sh first" >&2; exit 1; }
nice -n 10 cmake --build "$BUILD" --parallel "${QUELLMARK_WINDOWS_JOBS:-2}"
# Wine maps Windows file names to Linux ones in the locale's character set:
# without a UTF-8 locale (a bare environment has only C) it cannot reach
# the tests' folders with Cyrillic names, and the player sessions cannot
# even start the program from one. A player's desktop has such a locale;
# so has this run.
if [ "$(locale charmap 2>/dev/null)" != "UTF-8" ]; then
  export LANG=C.UTF-8
  unset LC_CTYPE
  [ -z "${LC_ALL:-}" ] || export LC_ALL=C.UTF-8
fi
# The prefix first (10-20 s): CTest gives a test binary 5 s to list its
# tests, and the first Wine start in a new prefix takes longer than that.
eval "$(bash tools/windows/wine-prefix.sh "$BUILD/wine-prefix")"
# Wine's server and services start here and stay up for the whole run,
# held by one idle Windows program whose output goes nowhere: started by a
# test instead, they would keep that test's output pipe open and CTest would
# wait for them until its time limit. (Whatever a test program still starts,
# a console host above all, gets a file from wine-run.sh, never CTest's
# pipe; the test wine_runner_output_pipe shows it.)
"$(dirname "$WINE64")/wineserver" -p60 </dev/null >/dev/null 2>&1 || true   # already up: fine
FAKE_L2ENCDEC_MODE=hang "$WINE64" "$BUILD/tests/fakecodec/fake_l2encdec.exe" -s none \
  </dev/null >/dev/null 2>&1 &
anchor=$!
# The first program that lists its tests also makes Wine start its desktop
# process, which would hold that listing's pipe in the same way: one listing
# with its output going nowhere, through the same runner CTest uses.
IFS=';' read -r -a emulator <<< "$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$BUILD/CMakeCache.txt")"
"${emulator[@]}" "$BUILD/bin/fake_l2encdec_test.exe" --gtest_list_tests </dev/null >/dev/null 2>&1 || true
status=0
# A test that fails is run once more before it counts: under load, Wine now
# and then fails to start a process at all (no output, a tenth of a second).
# A real fault fails both times.
ctest --test-dir "$BUILD" --output-on-failure -j2 -L wine --repeat until-pass:2 || status=$?
kill "$anchor" 2>/dev/null || true
"$(dirname "$WINE64")/wineserver" -k 2>/dev/null || true
exit "$status"
