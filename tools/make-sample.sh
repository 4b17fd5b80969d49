#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a sample game folder for trying Quellmark without the game:
#   <target>/system/l2.ini   the sample settings (tools/sample/l2.ini, with the
#                            game's CRLF line ends), encoded with number 413.
# Usage: make-sample.sh <target folder> [codec test double]
# Without the double the file is encoded as the game keeps it, by the
# independent encoder kept with the codec's tests (needs python3), so that
# Quellmark's own codec reads it. With the double it is encoded in the
# double's form instead, for trying Quellmark with the double as
# l2encdec.exe. An existing sample at <target> is replaced.
set -euo pipefail

TARGET="${1:?usage: make-sample.sh <target folder> [codec test double]}"
CODEC="${2:-}"
HERE="$(cd "$(dirname "$0")" && pwd)"
SAMPLE="$HERE/sample/l2.ini"
ORACLE="$HERE/../tests/codec/oracle/codec_oracle.py"
NUMBER=413

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

sed 's/$/\r/' "$SAMPLE" > "$WORK/l2.ini"
if [ -n "$CODEC" ]; then
  if [ ! -x "$CODEC" ]; then
    echo "make-sample: no codec test double at $CODEC (build the project first)" >&2
    exit 1
  fi
  CODEC="$(cd "$(dirname "$CODEC")" && pwd)/$(basename "$CODEC")"  # it runs in a scratch folder
  (cd "$WORK" && "$CODEC" -h "$NUMBER" l2.ini >/dev/null)
else
  python3 "$ORACLE" encode "$WORK/l2.ini" "$NUMBER" "$WORK/enc-l2.ini"
fi
if [ ! -s "$WORK/enc-l2.ini" ]; then
  echo "make-sample: the sample could not be encoded" >&2
  exit 1
fi

rm -rf "$TARGET"
mkdir -p "$TARGET/system"
mv "$WORK/enc-l2.ini" "$TARGET/system/l2.ini"
echo "$TARGET"
