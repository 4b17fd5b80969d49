#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the sources' formatting (tools/check-format.sh), builds Quellmark
# and runs every test: the unit and window tests; the Debian package, built,
# installed with apt on this machine, run by the player session and purged
# again; the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short fuzzing run of the INI engine and
# the codec; then the Windows build and its tests under Wine.
#   QUELLMARK_SKIP_PACKAGE=1     skip the Debian package and its test (which
#                                installs it: root or sudo)
#   QUELLMARK_SKIP_SANITIZERS=1  skip the sanitizer build
#   QUELLMARK_FUZZ_SECONDS=N     fuzz for N seconds (default 30, 0 skips)
#   QUELLMARK_SKIP_WINDOWS=1     skip the Windows build and its tests under Wine
# At its end, also when a stage fails, it prints the minutes each stage took
# (tools/stage-times.sh), and when the background build of Qt for Windows
# started and ended and how long the run waited for it.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=stage-times.sh
source tools/stage-times.sh
trap 'end_of_run' EXIT

stage packages
# Every source file names its licence (seconds; before anything is built).
bash tools/check-licence-headers.sh
bash tools/setup-deps.sh

# First, as it takes seconds: every C++ file formatted as .clang-format says.
stage formatting
echo "== formatting"
bash tools/check-format.sh

WINDOWS=1
[ "${QUELLMARK_SKIP_WINDOWS:-0}" = "1" ] && WINDOWS=0
if [ "$WINDOWS" = 1 ]; then
  stage packages
  bash tools/windows/setup-windows-deps.sh
  # Qt for Windows is built once per machine into a cache (about 20 minutes
  # of two cores the first time). It starts now, at the lowest priority, so
  # that it takes the processor time the Linux tests leave idle while they
  # wait for windows, Wine and the codec double.
  # It runs as a process group of its own (job control on for the start), so
  # that an early exit stops the whole build, not only its first shell.
  mkdir -p build-windows
  set -m
  background_started "$BACKGROUND_TIMES"
  (
    status=0
    nice -n 19 bash tools/windows/libs-cache.sh || status=$?
    background_ended "$BACKGROUND_TIMES"
    exit "$status"
  ) > build-windows/libs-cache.log 2>&1 < /dev/null &
  libs_cache=$!
  set +m
  stop_background() { kill -- -"$libs_cache" 2>/dev/null || true; }
fi

export QT_QPA_PLATFORM=offscreen
JOBS="$(nproc)"

# The builds of this run compile each target's sources as a few large files
# (a unity build: the Qt and GoogleTest headers are read once a batch, not
# once a file) with line tables for debugging information (enough for a
# backtrace or a sanitizer's report; full variable information made the
# optimised build a third slower). Together they roughly halve the
# compiling; the Debian package and the Windows build use unity builds too.
FAST_BUILD=(-DCMAKE_UNITY_BUILD=ON)

echo "== build and test"
stage "Linux build"
bash tools/build.sh build "${FAST_BUILD[@]}" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
stage tests
ctest --test-dir build --output-on-failure -j"$JOBS"

if [ "${QUELLMARK_SKIP_PACKAGE:-0}" != "1" ]; then
  stage "Debian package"
  echo "== Debian package: build and lintian, then installed, run and purged"
  # Without debugging symbols: the package's test never reads them, and
  # compiling with -g would cost CI minutes.
  QUELLMARK_DEB_DEBUG_SYMBOLS=0 bash tools/build-deb.sh
  packages=(build-deb/quellmark_*.deb)
  bash tests/package/installed_package.sh "${packages[0]}" build-deb/artifacts
fi

if [ "${QUELLMARK_SKIP_SANITIZERS:-0}" != "1" ]; then
  stage sanitizers
  echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUELLMARK_SANITIZE=ON \
    "${FAST_BUILD[@]}" -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
  cmake --build build-sanitize -j"$JOBS"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir build-sanitize --output-on-failure -j"$JOBS" -LE "no-sanitize|wine"
fi

FUZZ_SECONDS="${QUELLMARK_FUZZ_SECONDS:-30}"
if [ "$FUZZ_SECONDS" != "0" ] && [ -x fuzz/run-fuzz.sh ]; then
  stage fuzzing
  echo "== fuzz the INI engine and the codec for ${FUZZ_SECONDS} s in all"
  bash fuzz/run-fuzz.sh "$FUZZ_SECONDS"
fi

if [ "$WINDOWS" = 1 ]; then
  echo "== Windows build, and its tests under Wine"
  # The Linux stages are done: the Qt build, if it still runs, gets the
  # processor at the normal priority (root may raise it again; anyone else
  # keeps the low one, which costs nothing on an otherwise idle machine).
  renice -n 0 -g "$libs_cache" >/dev/null 2>&1 || true
  stage "waiting for Qt for Windows"
  if ! wait "$libs_cache"; then
    cat build-windows/libs-cache.log >&2
    echo "test: building Qt and libjpeg-turbo for Windows failed" >&2
    exit 1
  fi
  unset -f stop_background
  cat build-windows/libs-cache.log
  stage "Windows build"
  bash tools/build-windows.sh
  stage "Windows tests"
  bash tools/windows/test-windows.sh
fi
