# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# pe_imports BINARY: prints the DLLs a Windows program or DLL imports, one
# name a line, as its import table names them. Sourced, not run
# (make-package.sh and check-package.sh).
#
# objdump speaks the machine's language ("Имя DLL:" instead of "DLL Name:"
# on a Russian system), so it is run in the C locale; LANGUAGE counts for
# nothing there. Every binary Quellmark ships imports at least one DLL
# (Windows' own kernel32 if nothing else), so a binary of which nothing is
# read is an error, never a binary that needs nothing: a reading that finds
# nothing would otherwise pass every check built on it.
pe_imports() {
  local binary="$1" headers imports
  if ! headers="$(LC_ALL=C x86_64-w64-mingw32-objdump -p "$binary" 2>&1)"; then
    echo "pe-imports: objdump cannot read $binary: $headers" >&2
    return 1
  fi
  imports="$(sed -n 's/^[[:space:]]*DLL Name: //p' <<< "$headers")"
  if [ -z "$imports" ]; then
    echo "pe-imports: read no imported DLL in $binary (every Windows program imports one; is objdump's output in another form?)" >&2
    return 1
  fi
  echo "$imports"
}
