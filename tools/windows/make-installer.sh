#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows installer OUT/Quellmark-<version>-setup.exe from the
# portable folder OUT/Quellmark (tools/windows/make-package.sh) with NSIS
# (tools/windows/quellmark.nsi). It installs the same files as the zip
# carries, but for the portable marker: the installed program keeps its
# working files in the player's data folder.
#   make-installer.sh OUT
set -euo pipefail
OUT="$(cd "$1" && pwd)"
REPO="$(cd "$(dirname "$0")/../.." && pwd)"
VERSION="$(sed -n 's/^project(Quellmark VERSION \([0-9.]*\).*/\1/p' "$REPO/CMakeLists.txt")"
[[ "$VERSION" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] \
  || { echo "make-installer: the version '$VERSION' is not four numbers, as Windows' version record wants" >&2; exit 1; }
PORTABLE="$OUT/Quellmark"
[ -f "$PORTABLE/quellmark.exe" ] || { echo "make-installer: no $PORTABLE/quellmark.exe (make-package.sh first)" >&2; exit 1; }
SETUP="$OUT/Quellmark-$VERSION-setup.exe"

STAGE="$OUT/installer"
rm -rf "$STAGE" "$OUT"/Quellmark-*-setup.exe
mkdir -p "$STAGE"
cp -a "$PORTABLE" "$STAGE/files"
rm -f "$STAGE/files/quellmark-portable.txt"
# What the installer installs is a whole program too.
bash "$REPO/tools/windows/check-package.sh" "$STAGE/files"

# What the uninstaller removes: each file installed, then each folder,
# deepest first (a folder still holding something of the player's stays).
{
  (cd "$STAGE/files" && find . -type f | LC_ALL=C sort) | while IFS= read -r f; do
    f="${f#./}"
    printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"
  done
  (cd "$STAGE/files" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while IFS= read -r d; do
    d="${d#./}"
    printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"
  done
} > "$STAGE/files.nsh"

makensis -V2 -NOCD \
  -DVERSION="$VERSION" -DSOURCE="$STAGE/files" -DFILES="$STAGE/files.nsh" \
  -DOUTFILE="$SETUP" -DICON="$REPO/resources/quellmark.ico" \
  "$REPO/tools/windows/quellmark.nsi"
[ -f "$SETUP" ] || { echo "make-installer: makensis wrote no $SETUP" >&2; exit 1; }
echo "make-installer: $SETUP ($(du -h "$SETUP" | cut -f1))"
