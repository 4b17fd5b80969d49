#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the codec test double (tests/fakecodec) for Windows, 64-bit and
# 32-bit, each one static exe with nothing to ship beside it:
#   OUT/win64/fake_l2encdec.exe   OUT/win32/fake_l2encdec.exe
# The player's real codec tool is a 32-bit program; the 32-bit double stands
# in for it on a real Windows. Wine here runs only the 64-bit one (the 32-bit
# part of Wine is not installed).
set -euo pipefail
OUT="$1"
SOURCE="$(cd "$(dirname "$0")/../../tests/fakecodec" && pwd)"
for arch in win64:x86_64 win32:i686; do
  folder="$OUT/${arch%%:*}"
  compiler="${arch#*:}-w64-mingw32-g++-posix"
  mkdir -p "$folder"
  if [ "$folder/fake_l2encdec.exe" -nt "$SOURCE/fake_l2encdec.cpp" ] \
     && [ "$folder/fake_l2encdec.exe" -nt "$SOURCE/FakeCodecFormat.h" ]; then
    continue
  fi
  nice -n 10 "$compiler" -std=c++20 -O2 -static -s -I"$SOURCE" \
    -o "$folder/fake_l2encdec.exe" "$SOURCE/fake_l2encdec.cpp" -lshell32
done
