#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file of Quellmark names its licence in its first
# lines:
#     SPDX-License-Identifier: GPL-3.0-or-later
# in the file's own comment syntax, within its first three lines (after a
# "#!" line, which must stay first).
#
#   check-licence-headers.sh          list the files that lack it; exit 1 if any
#   check-licence-headers.sh --add    put the line into each file that lacks it
#
# Source files are the tracked files (git ls-files; every file under the
# folder when it is not a git checkout) named:
#   *.c *.cpp *.h *.rc          "// SPDX-..." (before a "#pragma once" too)
#   *.sh *.py *.cmake *.nsi     "# SPDX-..."  (after a "#!" line)
#   CMakeLists.txt debian/rules .ci/run
#                               "# SPDX-..."
# Data, documents, pictures, the codec's known answers, templates (*.in) and
# the debian/ control files are not source files and are not checked (the
# licence of the whole is LICENSE; debian/copyright says so for the package).
# Left out on purpose: tools/windows/build-libs.sh and
# cmake/mingw-w64-x86_64.cmake, whose exact bytes are the key of the
# Qt-for-Windows cache (tools/windows/libs-cache.sh): a changed byte there
# costs every machine a 25-minute rebuild of Qt.
set -euo pipefail
cd "$(dirname "$0")/.."

LINE='SPDX-License-Identifier: GPL-3.0-or-later'
MODE=check
case "${1:-}" in
  "") ;;
  --add) MODE=add ;;
  *) echo "usage: $0 [--add]" >&2; exit 2 ;;
esac

EXCLUDED=(tools/windows/build-libs.sh cmake/mingw-w64-x86_64.cmake)

list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files
  else
    find . -type f ! -path './.git/*' ! -path './build*' | sed 's|^\./||'
  fi
}

# The comment that carries the line in FILE, or nothing for a file that is
# not a source file.
comment_for() {
  case "$1" in
    .ci/run|debian/rules|*/CMakeLists.txt|CMakeLists.txt|*.sh|*.py|*.cmake|*.nsi) echo "# $LINE" ;;
    *.c|*.cpp|*.h|*.rc) echo "// $LINE" ;;
  esac
}

excluded() {
  local e
  for e in "${EXCLUDED[@]}"; do [ "$1" = "$e" ] && return 0; done
  return 1
}

has_line() { head -n 3 "$1" | grep -qF "$LINE"; }

missing=()
while IFS= read -r file; do
  [ -f "$file" ] || continue
  comment="$(comment_for "$file")"
  [ -n "$comment" ] || continue
  excluded "$file" && continue
  has_line "$file" && continue
  if [ "$MODE" = add ]; then
    if head -n 1 "$file" | grep -q '^#!'; then
      sed -i "1a $comment" "$file"     # after the interpreter line
    elif [ -s "$file" ]; then
      sed -i "1i $comment" "$file"     # first, before a "#pragma once" too
    else
      echo "$comment" > "$file"
    fi
    echo "added: $file"
  else
    missing+=("$file")
  fi
done < <(list_files | LC_ALL=C sort)

if [ ${#missing[@]} -gt 0 ]; then
  echo "no \"$LINE\" in the first lines of:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  echo "check-licence-headers: ${#missing[@]} file(s) lack the licence line (bash $0 --add puts it in)" >&2
  exit 1
fi
[ "$MODE" = add ] || echo "check-licence-headers: every source file names its licence"
