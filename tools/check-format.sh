#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the C++ sources are formatted as .clang-format at the top of
# the tree says, with clang-format's dry run (nothing is changed), and lists
# every file that is not. Exit status 1 when any is not, 2 when clang-format
# is missing.
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    format those files in place instead
# The folders checked are FOLDERS below: the program's libraries, the fuzz
# targets, the benchmarks and the artwork generator. tests/ is left out: its
# tables of cases are laid out by hand, a case a row, and clang-format 14
# would break each row into one field a line.
# .clang-format was written for clang-format 14 (Debian 12's); another
# version may format a few constructs differently.
set -euo pipefail
cd "$(dirname "$0")/.."

FOLDERS=(files codec settings exchange translations resources ui fuzz bench tools/artgen)

fix=0
case "${1:-}" in
  "") ;;
  --fix) fix=1 ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (tools/setup-deps.sh installs it)" >&2
  exit 2
fi
version="$(clang-format --version)"
case "$version" in
  *"version 14."*) ;;
  *) echo "check-format: .clang-format was written for clang-format 14; this is: $version" >&2 ;;
esac

pathspecs=()
for folder in "${FOLDERS[@]}"; do
  for ext in cpp h; do
    pathspecs+=("$folder/*.$ext")
  done
done
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- "${pathspecs[@]}")
else
  mapfile -t sources < <(find "${FOLDERS[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
if [ "${#sources[@]}" = 0 ]; then
  echo "check-format: no sources found" >&2
  exit 2
fi

if [ "$fix" = 1 ]; then
  clang-format -i --style=file "${sources[@]}"
  echo "check-format: formatted ${#sources[@]} files"
  exit 0
fi

unformatted=()
for source in "${sources[@]}"; do
  if ! clang-format --dry-run --Werror --style=file "$source" >/dev/null 2>&1; then
    unformatted+=("$source")
  fi
done
if [ "${#unformatted[@]}" != 0 ]; then
  echo "check-format: ${#unformatted[@]} of ${#sources[@]} files are not formatted as .clang-format says" \
       "(tools/check-format.sh --fix formats them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: all ${#sources[@]} files formatted"
