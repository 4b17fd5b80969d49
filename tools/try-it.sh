#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a built Quellmark with everything needed to try it without the game:
# a sample game folder with an encoded settings file, read and written by
# Quellmark's own codec (no l2encdec.exe is put beside the program).
# Usage: try-it.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="$(cd "${1:-build}" && pwd)"
PROGRAM="$BUILD_DIR/bin/quellmark"
GAME="$BUILD_DIR/sample-game/Lineage II"

if [ ! -x "$PROGRAM" ]; then
  echo "try-it: $PROGRAM is missing; build first (bash tools/build.sh)" >&2
  exit 1
fi

bash tools/make-sample.sh "$GAME" >/dev/null
# The codec test double that earlier versions of this script put there would
# take the own codec's place; a tool of your own stays.
DOUBLE="$BUILD_DIR/tests/fakecodec/fake_l2encdec"
if [ -f "$DOUBLE" ] && cmp -s "$DOUBLE" "$BUILD_DIR/bin/l2encdec.exe"; then
  rm -f "$BUILD_DIR/bin/l2encdec.exe"
fi

cat <<INFO
Sample game folder (its settings are encoded with number 413):
  $GAME
Click "1. Choose the game folder..." ("1.Укажите папку с игрой..." in
Russian), choose that folder, change a value, then click "2. Save and
encode" ("2.Сохранить и закодировать") and confirm the number 413. The
link "Русский" (on the Russian window "English") switches the language.
Each start of try-it makes the sample afresh.
INFO
exec "$PROGRAM"
