#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release, into build-bench or the folder given as $1;
# QUELLMARK_BENCH_BUILD_TYPE picks another build type) and runs every one of
# them; each prints its own figures. Nothing here passes or fails on a figure.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build-bench}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

cmake -S . -B "$BUILD_DIR" -DQUELLMARK_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE="${QUELLMARK_BENCH_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$BUILD_DIR" -j2

echo "== machine"
echo "cores: $(nproc); CPU: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'); RAM: $(free -h | awk '/^Mem:/ {print $2}')"
for program in action_latency_bench startup_bench memory_bench ini_engine_bench all_settings_bench all_settings_open_bench codec_bench save_end_to_end_bench wine_first_load_bench; do
  if [ -x "$BUILD_DIR/bin/$program" ]; then
    echo
    echo "== $program"
    "$BUILD_DIR/bin/$program"
  fi
done

# Opening the all-settings window once more in a real X window, where making
# and mapping the native window count as they do for a player.
if [ -x "$BUILD_DIR/bin/all_settings_open_bench" ] && command -v xvfb-run >/dev/null; then
  echo
  echo "== all_settings_open_bench under X (Xvfb)"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD_DIR/bin/all_settings_open_bench"
fi
