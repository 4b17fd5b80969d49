#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Wine prefix for tests in FOLDER (never the user's ~/.wine) and
# prints the environment to use it, as lines for `eval`:
#   eval "$(bash tools/windows/wine-prefix.sh FOLDER)"
# A fresh prefix does not register Wine's own TrueType fonts; Qt then falls
# back to a font in which a line edit draws no text. Tahoma and the other
# TrueType fonts of the fonts-wine package are copied into its Fonts folder.
# Creating a prefix takes 10-20 s and about 0.7 GB; an existing one is reused.
set -euo pipefail
FOLDER="$(mkdir -p "$1" && cd "$1" && pwd)"
WINE64=/usr/lib/wine/wine64
[ -x "$WINE64" ] || WINE64="$(command -v wine64 || command -v wine)"

env_lines() {
  echo "export WINEPREFIX='$FOLDER'"
  # -all: no debug output, and no "wine32 is missing" hint on every run.
  echo "export WINEDEBUG=-all"
  # No .NET or Internet Explorer installer prompts, no menu entries.
  echo "export WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe='"
  echo "export WINE64='$WINE64'"
}
eval "$(env_lines)"

exec 9>"$FOLDER.lock"
flock 9
if [ ! -f "$FOLDER/.quellmark-ready" ]; then
  # No output of Wine's goes into the caller's pipe ($(...) of eval, or
  # CTest's): wineboot starts wineserver and services that live on after it,
  # and they would hold that pipe open. Nor do they get the lock (fd 9).
  "$WINE64" wineboot -i </dev/null >/dev/null 2>&1 9>&- || true
  # Wait for wineboot's services to settle; bounded, since a wineserver kept
  # up by another run (wine-run.sh asks for -p) would make this wait forever.
  timeout 60 "$(dirname "$WINE64")/wineserver" -w </dev/null >/dev/null 2>&1 9>&- || true
  [ -f "$FOLDER/system.reg" ] || { echo "wine-prefix: wineboot made no prefix in $FOLDER" >&2; exit 1; }
  mkdir -p "$FOLDER/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/*.ttf "$FOLDER/drive_c/windows/Fonts/"
  ls "$FOLDER/drive_c/windows/Fonts/" | grep -qi '^tahoma.ttf$' \
    || { echo "wine-prefix: no tahoma.ttf (Debian package fonts-wine)" >&2; exit 1; }
  touch "$FOLDER/.quellmark-ready"
fi
env_lines
