#!/usr/bin/env bash
# Starts a built Quellmark with everything needed to try it without the game:
# a sample game folder with an encoded settings file, and the codec test
# double beside the program as l2encdec.exe.
# Usage: try-it.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="$(cd "${1:-build}" && pwd)"
PROGRAM="$BUILD_DIR/bin/quellmark"
CODEC="$BUILD_DIR/tests/fakecodec/fake_l2encdec"
GAME="$BUILD_DIR/sample-game/Lineage II"

for needed in "$PROGRAM" "$CODEC"; do
  if [ ! -x "$needed" ]; then
    echo "try-it: $needed is missing; build first (bash tools/build.sh)" >&2
    exit 1
  fi
done

bash tools/make-sample.sh "$CODEC" "$GAME" >/dev/null
cp -f "$CODEC" "$BUILD_DIR/bin/l2encdec.exe"

cat <<INFO
Sample game folder (its settings are encoded with number 413):
  $GAME
Click "1.Укажите папку с игрой...", choose that folder, change a value,
then click "2.Сохранить и закодировать" and confirm the number 413.
Each start of try-it makes the sample afresh.
INFO
exec "$PROGRAM"
