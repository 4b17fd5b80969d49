#!/usr/bin/env bash
# Builds Quellmark and runs every test: the unit and window tests, the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# fuzzing run of the INI engine; then the Windows build and its tests under
# Wine.
#   QUELLMARK_SKIP_SANITIZERS=1  skip the sanitizer build
#   QUELLMARK_FUZZ_SECONDS=N     fuzz for N seconds (default 30, 0 skips)
#   QUELLMARK_SKIP_WINDOWS=1     skip the Windows build and its tests under Wine
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh

export QT_QPA_PLATFORM=offscreen
JOBS="$(nproc)"

echo "== build and test"
bash tools/build.sh build
ctest --test-dir build --output-on-failure -j"$JOBS"

if [ "${QUELLMARK_SKIP_SANITIZERS:-0}" != "1" ]; then
  echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUELLMARK_SANITIZE=ON >/dev/null
  cmake --build build-sanitize -j"$JOBS"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir build-sanitize --output-on-failure -j"$JOBS" -LE "no-sanitize|wine"
fi

FUZZ_SECONDS="${QUELLMARK_FUZZ_SECONDS:-30}"
if [ "$FUZZ_SECONDS" != "0" ] && [ -x fuzz/run-fuzz.sh ]; then
  echo "== fuzz the INI engine for ${FUZZ_SECONDS} s"
  bash fuzz/run-fuzz.sh "$FUZZ_SECONDS"
fi

if [ "${QUELLMARK_SKIP_WINDOWS:-0}" != "1" ]; then
  echo "== Windows build, and its tests under Wine"
  bash tools/build-windows.sh
  bash tools/windows/test-windows.sh
fi
