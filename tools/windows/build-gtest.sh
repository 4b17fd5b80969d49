#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds GoogleTest (Debian's libgtest-dev ships its sources in
# /usr/src/googletest) for Windows into PREFIX, once per source version.
# Prints PREFIX.
#   build-gtest.sh PREFIX TOOLCHAIN_FILE
set -euo pipefail
PREFIX="$1"
TOOLCHAIN="$2"
VERSION="$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || dpkg-query -W -f='${Version}' libgtest-dev)"
STAMP="$PREFIX/source-version"
if [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$VERSION" ]; then
  echo "$PREFIX"
  exit 0
fi
rm -rf "$PREFIX" "$PREFIX.build"
cmake -S /usr/src/googletest -B "$PREFIX.build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_GMOCK=ON >/dev/null
nice -n 10 cmake --build "$PREFIX.build" --parallel "${QUELLMARK_WINDOWS_JOBS:-2}" >/dev/null
cmake --install "$PREFIX.build" >/dev/null
rm -rf "$PREFIX.build"
echo "$VERSION" > "$STAMP"
echo "$PREFIX"
