#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows package's own check (tools/windows/check-package.sh) against
# the package tools/build-windows.sh made, and the packaging under another
# language than English:
#   - the packaged folder passes, read on a Russian system;
#   - a copy without any one of its DLLs or plugins fails, naming it;
#   - imports that cannot be read fail, never pass as "needs nothing": an
#     objdump that answers in Russian, and a .dll that is no Windows binary;
#   - make-package.sh run with LANG=ru_RU.UTF-8 and LANGUAGE=ru makes a zip
#     of the same files as the one built before.
#   package_check.sh PACKAGE_FOLDER PACKAGE_ZIP PROGRAM_EXE LIBS_PREFIX SCRATCH
set -euo pipefail
PACKAGE="$(cd "$1" && pwd)"
ZIP="$2"
PROGRAM="$3"
LIBS="$4"
SCRATCH="$5"
REPO="$(cd "$(dirname "$0")/../.." && pwd)"
CHECK="$REPO/tools/windows/check-package.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$PACKAGE/quellmark.exe" ] || fail "no package in $PACKAGE (bash tools/build-windows.sh makes it)"
[ -d "$LIBS/bin" ] || fail "no Qt for Windows in '$LIBS' (tools/build-windows.sh passes QUELLMARK_WINDOWS_LIBS)"
# Without the locale the Russian runs below would silently be English ones.
locale -a 2>/dev/null | grep -qixF ru_RU.utf8 \
  || fail "the locale ru_RU.UTF-8 is not generated here (bash tools/setup-deps.sh generates it)"
russian() { env -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 LANGUAGE=ru "$@"; }

rm -rf "$SCRATCH"
mkdir -p "$SCRATCH"
# A copy of the package to take a file away from: links, not copies, where
# the file system allows (the check only reads).
copy_package() {
  rm -rf "$SCRATCH/copy"
  cp -al "$PACKAGE" "$SCRATCH/copy" 2>/dev/null || { rm -rf "$SCRATCH/copy"; cp -a "$PACKAGE" "$SCRATCH/copy"; }
}
# Runs the check on the copy, which must fail with a message holding $1.
expect_failure() {
  local expected="$1" status=0
  shift
  "$@" "$CHECK" "$SCRATCH/copy" >"$SCRATCH/check.txt" 2>&1 || status=$?
  [ "$status" != 0 ] || fail "the check passed a package it should not ($expected): $(cat "$SCRATCH/check.txt")"
  grep -qF -- "$expected" "$SCRATCH/check.txt" \
    || fail "the check failed without saying '$expected': $(cat "$SCRATCH/check.txt")"
}

echo "== the package as built, checked on a Russian system"
russian bash "$CHECK" "$PACKAGE" >"$SCRATCH/check.txt" 2>&1 || fail "$(cat "$SCRATCH/check.txt")"

echo "== each DLL and plugin taken away"
mapfile -t shipped < <(cd "$PACKAGE" && find . -type f -iname '*.dll' | sed 's|^\./||' | LC_ALL=C sort)
[ "${#shipped[@]}" -gt 0 ] || fail "the package holds no DLL"
for dll in "${shipped[@]}"; do
  copy_package
  rm "$SCRATCH/copy/$dll"
  case "$dll" in
    */*) expect_failure "$dll is not in the package" russian bash ;;   # a plugin: loaded by name
    *) expect_failure "needs $dll, which is not in the package" russian bash ;;
  esac
  echo "without $dll: the check fails and names it"
done

echo "== imports that cannot be read"
copy_package
# objdump answering in Russian whatever it is asked: the words the check
# looks for are not there ("Имя DLL:").
mkdir -p "$SCRATCH/russian-objdump"
objdump="$(command -v x86_64-w64-mingw32-objdump)"
printf '#!/bin/sh\nLC_ALL=ru_RU.UTF-8 LANGUAGE=ru exec %s "$@"\n' "$objdump" > "$SCRATCH/russian-objdump/x86_64-w64-mingw32-objdump"
chmod +x "$SCRATCH/russian-objdump/x86_64-w64-mingw32-objdump"
expect_failure "the DLLs quellmark.exe needs cannot be read" env PATH="$SCRATCH/russian-objdump:$PATH" bash
echo "objdump in Russian: the check fails"
copy_package
echo "not a program" > "$SCRATCH/copy/notes.dll"
expect_failure "the DLLs notes.dll needs cannot be read" bash
echo "a .dll that is no Windows binary: the check fails"

echo "== the package made on a Russian system"
russian bash "$REPO/tools/windows/make-package.sh" "$PROGRAM" "$LIBS" "$SCRATCH/russian" >"$SCRATCH/make-package.txt" 2>&1 \
  || fail "make-package.sh under LANG=ru_RU.UTF-8 failed: $(cat "$SCRATCH/make-package.txt")"
unzip -Z1 "$ZIP" | LC_ALL=C sort > "$SCRATCH/files-built.txt"
unzip -Z1 "$SCRATCH/russian/Quellmark-win64.zip" | LC_ALL=C sort > "$SCRATCH/files-russian.txt"
[ -s "$SCRATCH/files-built.txt" ] || fail "no files in $ZIP"
diff "$SCRATCH/files-built.txt" "$SCRATCH/files-russian.txt" >&2 \
  || fail "the zip made on a Russian system holds other files than $ZIP"
echo "the zip made with LANG=ru_RU.UTF-8 holds the same $(wc -l < "$SCRATCH/files-built.txt") files"

rm -rf "$SCRATCH"
echo "PASS: the package check names what is missing, in any language"
