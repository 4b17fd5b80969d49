#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs them one after the other: the
# INI engine (ini_fuzz) and the codec's decoder (codec_fuzz).
#
#   fuzz/run-fuzz.sh [seconds]        (default 30)
#
# The seconds are split evenly between the two targets (30 gives each 15),
# so a run takes as long as it did with one target.
# The build folder is build-fuzz at the top of the tree, or $QUELLMARK_FUZZ_BUILD.
# Seed corpora are copied, never added to: fuzz/corpus for the INI engine, a
# few of the codec's known answers (tests/codec/known) for the codec.
# Findings go to <build>/fuzz-findings/ (the codec's named codec-*). Both
# targets always run; the exit status is non-zero when either made a finding.
set -eu

seconds=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELLMARK_FUZZ_BUILD:-$root/build-fuzz}
each=$(( (seconds + 1) / 2 ))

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
cmake --build "$build" -j2 --target ini_fuzz codec_fuzz

ini_corpus=$(mktemp -d)
codec_corpus=$(mktemp -d)
INI_FUZZ_SCRATCH=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
export INI_FUZZ_SCRATCH
trap 'rm -rf "$ini_corpus" "$codec_corpus" "$INI_FUZZ_SCRATCH"' EXIT
cp "$root"/fuzz/corpus/* "$ini_corpus"/
known="$root/tests/codec/known"
for seed in realistic-crlf.encoded utf16-bom.encoded one-byte.encoded test-key-413.encoded \
            utf16-bom.joined bad/stream-cut.encoded bad/layout-length-zero.encoded; do
  cp "$known/$seed" "$codec_corpus/$(echo "$seed" | tr / -)"
done
mkdir -p "$build/fuzz-findings"

status=0
"$build/bin/ini_fuzz" "$ini_corpus" \
  -max_total_time="$each" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -max_len=65536 \
  -print_final_stats=1 \
  -artifact_prefix="$build/fuzz-findings/" || status=1
# No single allocation may pass 64 MiB: the decoder's text is capped at
# 16 MiB whatever a file's length field claims.
"$build/bin/codec_fuzz" "$codec_corpus" \
  -max_total_time="$each" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -malloc_limit_mb=64 \
  -max_len=8192 \
  -print_final_stats=1 \
  -artifact_prefix="$build/fuzz-findings/codec-" || status=1
exit "$status"
