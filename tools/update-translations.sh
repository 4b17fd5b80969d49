#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every translation file up to date with the texts in the sources
# (Qt's lupdate: new texts are added with type="unfinished", texts gone from
# the sources are dropped, translations kept). Then translate the
# unfinished ones (Qt Linguist, or by hand in the XML: fill the
# <translation> and remove its type="unfinished").
# The files are the languages' list, QUELLMARK_TS_FILES in
# translations/CMakeLists.txt, which the program reads too.
#   --check   changes nothing; fails when a .ts file is not up to date with
#             the sources or holds a text without a finished translation,
#             or when a translations/*.ts file is missing from the list or
#             the list names a file that is not there (the test
#             translations_complete runs this)
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
LRELEASE="${LRELEASE:-/usr/lib/qt6/bin/lrelease}"
# Where texts a player sees are written; tests are left out.
SOURCES=(files codec settings exchange translations resources ui)
# No line numbers: a change elsewhere in a file then leaves the .ts alone.
OPTIONS=(-locations none -no-obsolete -silent)

check=0
[ "${1:-}" = "--check" ] && check=1

# The list's entries: the lines between "set(QUELLMARK_TS_FILES" and ")".
mapfile -t listed < <(sed -n '/^set(QUELLMARK_TS_FILES/,/)/p' translations/CMakeLists.txt \
  | sed -e 's/set(QUELLMARK_TS_FILES//' -e 's/)//' | tr -s ' \t' '\n' | sed '/^$/d')
if [ ${#listed[@]} -eq 0 ]; then
  echo "no translation files listed in QUELLMARK_TS_FILES (translations/CMakeLists.txt)"; exit 1
fi

status=0
if [ "$check" = 1 ]; then
  for ts in translations/*.ts; do
    if ! printf '%s\n' "${listed[@]}" | grep -qxF "$(basename "$ts")"; then
      echo "$ts is not in QUELLMARK_TS_FILES (translations/CMakeLists.txt): add its line there"
      status=1
    fi
  done
fi
for name in "${listed[@]}"; do
  ts="translations/$name"
  if [ ! -f "$ts" ]; then
    echo "$ts is listed in QUELLMARK_TS_FILES but does not exist"; status=1; continue
  fi
  if [ "$check" = 0 ]; then
    "$LUPDATE" "${OPTIONS[@]}" "${SOURCES[@]}" -ts "$ts"
    echo "updated $ts"
    continue
  fi
  scratch="$(mktemp -d)"
  cp "$ts" "$scratch/"
  copy="$scratch/$(basename "$ts")"
  "$LUPDATE" "${OPTIONS[@]}" "${SOURCES[@]}" -ts "$copy"
  if ! cmp -s "$ts" "$copy"; then
    echo "$ts is not up to date with the sources; run tools/update-translations.sh and translate what it adds:"
    diff -u "$ts" "$copy" | head -60 || true
    status=1
  fi
  report="$(LC_ALL=C "$LRELEASE" "$copy" -qm "$scratch/out.qm" 2>&1)"   # read below: in English
  # "Generated N translation(s) (F finished and U unfinished)" and, when
  # there are any, "Ignored K untranslated source text(s)".
  unfinished="$(sed -n 's/.*finished and \([0-9]*\) unfinished.*/\1/p' <<<"$report")"
  untranslated="$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$report")"
  if [ -z "$unfinished" ]; then
    echo "$ts: lrelease said something unexpected:"; echo "$report"; status=1
  elif [ "$unfinished" != 0 ] || [ "${untranslated:-0}" != 0 ]; then
    echo "$ts: ${unfinished} unfinished and ${untranslated:-0} untranslated texts"
    grep -B3 'type="unfinished"' "$copy" | grep -E '<source>|<context>|<name>' | head -40 || true
    status=1
  fi
  rm -rf "$scratch"
done
exit "$status"
