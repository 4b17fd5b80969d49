#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the portable Windows program on this Linux machine:
#   build-windows/Quellmark/          the folder a player unpacks
#   build-windows/Quellmark-win64.zip that folder, zipped
#   build-windows/Quellmark-<version>-setup.exe
#                                     the installer (NSIS): the same files,
#                                     installed for the player, without the
#                                     portable marker
#   build-windows/fakecodec/          the codec test double for Windows
#                                     (win64 and win32, one static exe each)
# Qt and libjpeg-turbo for Windows come from a cache outside the clone (see
# tools/windows/libs-cache.sh); the first run on a machine builds them, which
# takes about 25 minutes on two cores.
#   QUELLMARK_WINDOWS_JOBS=N   parallel compile jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
REPO="$PWD"
OUT="$REPO/build-windows"
JOBS="${QUELLMARK_WINDOWS_JOBS:-2}"
export QUELLMARK_WINDOWS_JOBS="$JOBS"
TOOLCHAIN="$REPO/cmake/mingw-w64-x86_64.cmake"
started=$(date +%s)

bash tools/windows/setup-windows-deps.sh
LIBS="$(bash tools/windows/libs-cache.sh)"
mkdir -p "$OUT"

echo "== GoogleTest for Windows (for the tests run under Wine)"
GTEST="$(bash tools/windows/build-gtest.sh "$OUT/gtest" "$TOOLCHAIN")"

echo "== Quellmark for Windows"
# Tests of this build run under Wine: CTest starts each test program through
# wine-run.sh with the test prefix of the build folder and the DLLs' folders
# on Wine's search path. (The player sessions of the zip and the installer
# run the program as a player gets it, with nothing on that path.)
# A unity build, as the Debian package and the tests' Linux builds: each
# target's sources compiled as a few large files, which halves the time.
runtime_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
# libgcrypt's and libgpg-error's DLLs (the codec) are in the mingw-w64 prefix's bin.
dll_dirs="$LIBS/bin:$runtime_dir:/usr/x86_64-w64-mingw32/lib:/usr/x86_64-w64-mingw32/bin"
# A build folder made against another Qt for Windows (its inputs changed)
# would keep that Qt's paths in its cache, compiling against the old
# headers while the tests run with the new DLLs: it starts anew.
if [ -f "$OUT/build/CMakeCache.txt" ] \
   && [ "$(sed -n 's/^QUELLMARK_WINDOWS_LIBS:[A-Z]*=//p' "$OUT/build/CMakeCache.txt")" != "$LIBS" ]; then
  rm -rf "$OUT/build/CMakeCache.txt" "$OUT/build/CMakeFiles"
fi
cmake -S . -B "$OUT/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
  -DCMAKE_PREFIX_PATH="$LIBS;$GTEST" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$REPO/tools/windows/wine-run.sh;$OUT/build/wine-prefix;$dll_dirs" \
  -DQUELLMARK_WINDOWS_OUT="$OUT" -DQUELLMARK_WINDOWS_LIBS="$LIBS" \
  -DCMAKE_BUILD_TYPE=Release -DQUELLMARK_BUILD_TESTS=ON \
  -DCMAKE_UNITY_BUILD=ON >/dev/null
nice -n 10 cmake --build "$OUT/build" --target quellmark --parallel "$JOBS"

echo "== codec test double for Windows"
bash tools/windows/build-codec-double.sh "$OUT/fakecodec"

echo "== portable folder and zip"
bash tools/windows/make-package.sh "$OUT/build/bin/quellmark.exe" "$LIBS" "$OUT"

echo "== installer"
bash tools/windows/make-installer.sh "$OUT"

echo "build-windows: done in $(( $(date +%s) - started )) s: $OUT/Quellmark-win64.zip"
