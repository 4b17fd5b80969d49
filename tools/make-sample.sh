#!/usr/bin/env bash
# Makes a sample game folder for trying Quellmark without the game:
#   <target>/system/l2.ini   the sample settings (tools/sample/l2.ini),
#                            encoded with number 413 by the codec test double.
# Usage: make-sample.sh <codec test double> <target folder>
# An existing sample at <target> is replaced, so each run starts afresh.
set -euo pipefail

CODEC="${1:?usage: make-sample.sh <codec test double> <target folder>}"
TARGET="${2:?usage: make-sample.sh <codec test double> <target folder>}"
SAMPLE="$(cd "$(dirname "$0")" && pwd)/sample/l2.ini"
NUMBER=413

if [ ! -x "$CODEC" ]; then
  echo "make-sample: no codec test double at $CODEC (build the project first)" >&2
  exit 1
fi
CODEC="$(cd "$(dirname "$CODEC")" && pwd)/$(basename "$CODEC")"  # it runs in a scratch folder

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# The game keeps Windows line ends in its settings file.
sed 's/$/\r/' "$SAMPLE" > "$WORK/l2.ini"
(cd "$WORK" && "$CODEC" -h "$NUMBER" l2.ini >/dev/null)
if [ ! -s "$WORK/enc-l2.ini" ]; then
  echo "make-sample: the codec test double did not encode the sample" >&2
  exit 1
fi

rm -rf "$TARGET"
mkdir -p "$TARGET/system"
mv "$WORK/enc-l2.ini" "$TARGET/system/l2.ini"
echo "$TARGET"
