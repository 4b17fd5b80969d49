#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the portable folder OUT/Quellmark and zips it as
# OUT/Quellmark-win64.zip:
#   quellmark.exe, Qt's and the compiler's DLLs, libjpeg, libgcrypt and
#   libgpg-error once the program imports them,
#   platforms/qwindows.dll, styles/qwindowsvistastyle.dll,
#   the player's guides in English, Russian, Brazilian Portuguese and Spanish (Qt's own Russian
#   translation is built into the program with Quellmark's),
#   the portable marker quellmark-portable.txt (it makes the program keep
#   its working files in this folder), and in licenses/ Quellmark's own
#   licence (GPL-3.0-or-later) and the copyright and licence of every library
#   shipped or linked in.
# Binaries are stripped. Fails when a shipped binary needs a DLL that is
# neither shipped nor part of Windows, or when the program lacks its manifest
# (tools/windows/check-package.sh, which names what is missing).
#   make-package.sh PROGRAM_EXE LIBS_PREFIX OUT
set -euo pipefail
PROGRAM="$1"
LIBS="$2"
OUT="$3"
REPO="$(cd "$(dirname "$0")/../.." && pwd)"
TRIPLE=x86_64-w64-mingw32
DIR="$OUT/Quellmark"
ZIP="$OUT/Quellmark-win64.zip"

# The compiler's own run-time DLLs, wherever this mingw-w64 keeps them.
runtime_dll() {
  local path
  path="$($TRIPLE-g++-posix -print-file-name="$1")"
  [ -f "$path" ] || { echo "make-package: $1 not found by $TRIPLE-g++-posix" >&2; exit 1; }
  echo "$path"
}

rm -rf "$DIR" "$ZIP"
mkdir -p "$DIR/platforms" "$DIR/styles"
cp "$PROGRAM" "$DIR/quellmark.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets libjpeg-62; do
  cp "$LIBS/bin/$dll.dll" "$DIR/"
done
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(runtime_dll "$dll")" "$DIR/"
done
cp "$LIBS/plugins/platforms/qwindows.dll" "$DIR/platforms/"
cp "$LIBS/plugins/styles/qwindowsvistastyle.dll" "$DIR/styles/"
# Notepad before Windows 10 reads a text file without a byte-order mark as
# the ANSI code page, so each guide (English, Russian, Brazilian Portuguese,
# Spanish) carries one, and Windows line ends.
for guide in Readme-EN.txt Readme-RU.txt Readme-PT_BR.txt Readme-ES.txt; do
  { printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$REPO/resources/windows/$guide"; } > "$DIR/$guide"
done
# The zip is a portable copy: the marker beside the program says so (the
# installer leaves it out: tools/windows/make-installer.sh).
sed 's/$/\r/' "$REPO/resources/quellmark-portable.txt" > "$DIR/quellmark-portable.txt"

# DLLs from Debian's mingw-w64 library packages (libgcrypt and libgpg-error
# for the codec), whichever a shipped binary imports, and theirs in turn.
# shellcheck source=pe-imports.sh
source "$REPO/tools/windows/pe-imports.sh"
PREFIX_DLLS=("/usr/$TRIPLE/bin" "/usr/$TRIPLE/lib")
added=1
while [ "$added" = 1 ]; do
  added=0
  while IFS= read -r binary; do
    imports="$(pe_imports "$binary")"   # fails the build when nothing is read
    while IFS= read -r dll; do
      if [ -z "$(find "$DIR" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
        found="$(find "${PREFIX_DLLS[@]}" -maxdepth 1 -iname "$dll" -print -quit)"
        if [ -n "$found" ]; then
          cp "$found" "$DIR/"
          added=1
        fi
      fi
    done <<< "$imports"
  done < <(find "$DIR" \( -name '*.exe' -o -name '*.dll' \))
done

find "$DIR" \( -name '*.exe' -o -name '*.dll' \) -exec $TRIPLE-strip --strip-unneeded {} +

# The copyright and licence of each library the folder carries (or, zlib,
# the program carries inside itself), as Debian's packages of them state
# them: Qt and libjpeg-turbo are built from the same sources as the host's.
mkdir -p "$DIR/licenses"
sed 's/$/\r/' "$REPO/LICENSE" > "$DIR/licenses/Quellmark.txt"
notice() {
  local name="$1" package="$2" file="/usr/share/doc/$2/copyright"
  [ -f "$file" ] || { echo "make-package: no $file (package $package) for the licence of $name" >&2; exit 1; }
  sed 's/$/\r/' "$file" > "$DIR/licenses/$name.txt"
}
notice Qt libqt6core6
notice libjpeg-turbo libjpeg62-turbo
notice libgcrypt libgcrypt-mingw-w64-dev
notice libgpg-error libgpg-error-mingw-w64-dev
notice zlib libz-mingw-w64-dev
notice gcc-runtime gcc-mingw-w64-x86-64-posix-runtime
notice mingw-w64-winpthreads mingw-w64-x86-64-dev

# Every DLL a shipped binary imports is shipped or belongs to Windows, the
# plugins are there, the program is a GUI program with its manifest.
bash "$REPO/tools/windows/check-package.sh" "$DIR"

(cd "$OUT" && zip -qr -X -9 "$(basename "$ZIP")" Quellmark)
echo "make-package: $DIR ($(du -sh "$DIR" | cut -f1)), $ZIP ($(du -h "$ZIP" | cut -f1))"
