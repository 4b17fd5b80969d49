#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry as the desktops' own checker reads it:
#
#   desktop_entry_valid.sh DESKTOP_ENTRY [LANGUAGE_CODE...]
#
# desktop-file-validate must report no error and no warning, and each
# language given that the entry speaks at all has all of Name, GenericName,
# Comment and Keywords with its [code]; a language it does not speak yet
# is named in a note. Its hints pass:
# the entry is listed under two main categories (Game and Settings) on
# purpose, which it hints at.
#
# Exit code 77 (a skip for CTest) when desktop-file-validate is not
# installed (bash tools/setup-deps.sh installs desktop-file-utils).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 DESKTOP_ENTRY [LANGUAGE_CODE...]" >&2
  exit 2
fi
if ! command -v desktop-file-validate >/dev/null 2>&1; then
  echo "SKIP: desktop-file-validate is not installed (bash tools/setup-deps.sh installs it)"
  exit 77
fi

status=0
report="$(desktop-file-validate "$1" 2>&1)" || status=$?
[ -z "$report" ] || printf '%s\n' "$report"
if [ "$status" != 0 ]; then
  echo "FAIL: desktop-file-validate ended with exit code $status" >&2
  exit 1
fi
if printf '%s\n' "$report" | grep -qE ': (error|warning): '; then
  echo "FAIL: desktop-file-validate has errors or warnings for $1" >&2
  exit 1
fi
spoken=()
for code in "${@:2}"; do
  if ! grep -qE "^[A-Za-z]+\[${code}\]=" "$1"; then
    echo "NOTE: $1 does not speak ${code} yet"
    continue
  fi
  for key in Name GenericName Comment Keywords; do
    if ! grep -qE "^${key}\[${code}\]=.+" "$1"; then
      echo "FAIL: $1 has no ${key}[${code}]" >&2
      exit 1
    fi
  done
  spoken+=("$code")
done
echo "PASS: $1 is a valid desktop entry${spoken[0]:+, in ${spoken[*]}}"
