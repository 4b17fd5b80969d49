#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry as the desktops' own checker reads it:
#
#   desktop_entry_valid.sh DESKTOP_ENTRY
#
# desktop-file-validate must report no error and no warning. Its hints pass:
# the entry is listed under two main categories (Game and Settings) on
# purpose, which it hints at.
#
# Exit code 77 (a skip for CTest) when desktop-file-validate is not
# installed (bash tools/setup-deps.sh installs desktop-file-utils).
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 DESKTOP_ENTRY" >&2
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
echo "PASS: $1 is a valid desktop entry"
