#!/bin/sh
# Builds the INI engine's fuzz target with clang and runs it.
#
#   fuzz/run-fuzz.sh [seconds]        (default 30)
#
# The build folder is build-fuzz at the top of the tree, or $QUELLMARK_FUZZ_BUILD.
# The seed corpus in fuzz/corpus is copied, never added to; findings go to
# <build>/fuzz-findings/. The exit status is non-zero when a finding was made.
set -eu

seconds=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELLMARK_FUZZ_BUILD:-$root/build-fuzz}

generator=""
if command -v ninja >/dev/null 2>&1; then
  generator="-G Ninja"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  # shellcheck disable=SC2086
  cmake -S "$root" -B "$build" $generator \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DQUELLMARK_BUILD_FUZZ=ON -DQUELLMARK_BUILD_TESTS=OFF
fi
cmake --build "$build" -j2 --target ini_fuzz

corpus=$(mktemp -d)
INI_FUZZ_SCRATCH=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
export INI_FUZZ_SCRATCH
trap 'rm -rf "$corpus" "$INI_FUZZ_SCRATCH"' EXIT
cp "$root"/fuzz/corpus/* "$corpus"/
mkdir -p "$build/fuzz-findings"

"$build/bin/ini_fuzz" "$corpus" \
  -max_total_time="$seconds" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -max_len=65536 \
  -print_final_stats=1 \
  -artifact_prefix="$build/fuzz-findings/"
