#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a Windows program folder (the zip's Quellmark/, or the
# installer's files) holds everything the program needs to start on a
# Windows with nothing else installed:
#   - every DLL a shipped binary (.exe or .dll, plugins included) imports is
#     in the folder beside quellmark.exe, or belongs to Windows;
#   - the plugins Qt loads by name, not by import: platforms/qwindows.dll
#     and styles/qwindowsvistastyle.dll;
#   - quellmark.exe is a GUI program (no console window opens with it) and
#     carries its manifest as written in resources/.
# Names each missing file and fails. A binary whose imports cannot be read
# fails too (tools/windows/pe-imports.sh). make-package.sh runs this on the
# folder it lays out; tests/windows/package_check.sh checks that it fails.
#   check-package.sh FOLDER
set -euo pipefail
DIR="$(cd "$1" && pwd)"
# shellcheck source=pe-imports.sh
source "$(dirname "$0")/pe-imports.sh"

problems=0
problem() { echo "check-package: $*" >&2; problems=1; }

# Windows' own DLLs (and its API sets), which no package carries.
windows_dll() {
  case "${1,,}" in
    kernel32.dll|user32.dll|gdi32.dll|advapi32.dll|shell32.dll|ole32.dll|oleaut32.dll|comdlg32.dll| \
    imm32.dll|winmm.dll|ws2_32.dll|uxtheme.dll|dwmapi.dll|shlwapi.dll|version.dll|netapi32.dll| \
    userenv.dll|mpr.dll|authz.dll|setupapi.dll|wtsapi32.dll|msvcrt.dll|comctl32.dll|d3d9.dll| \
    d3d11.dll|dxgi.dll|dwrite.dll|shcore.dll|bcrypt.dll|crypt32.dll|winspool.drv|api-ms-win-*) return 0 ;;
  esac
  return 1
}
# Windows looks for a DLL beside the program; names are not case-sensitive.
declare -A beside_program=()
while IFS= read -r file; do beside_program["${file,,}"]=1; done < <(find "$DIR" -maxdepth 1 -type f -printf '%f\n')
shipped() { [ -n "${beside_program["${1,,}"]:-}" ]; }

[ -f "$DIR/quellmark.exe" ] || problem "no quellmark.exe in $DIR"
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  [ -f "$DIR/$plugin" ] || problem "$plugin is not in the package (Qt loads it by name when the program starts)"
done

binaries=0
while IFS= read -r binary; do
  binaries=$((binaries + 1))
  name="${binary#"$DIR"/}"
  if ! imports="$(pe_imports "$binary")"; then
    problem "the DLLs $name needs cannot be read"
    continue
  fi
  while IFS= read -r dll; do
    if ! windows_dll "$dll" && ! shipped "$dll"; then
      problem "$name needs $dll, which is not in the package"
    fi
  done <<< "$imports"
done < <(find "$DIR" -type f \( -iname '*.exe' -o -iname '*.dll' \) | LC_ALL=C sort)
[ "$binaries" -gt 0 ] || problem "no .exe or .dll in $DIR"

if [ -f "$DIR/quellmark.exe" ]; then
  # The manifest is stored in the exe as it is written in resources/.
  for entry in 'Microsoft.Windows.Common-Controls' '>PerMonitorV2, PerMonitor</dpiAwareness>' '>true/pm</dpiAware>'; do
    LC_ALL=C grep -qaF -- "$entry" "$DIR/quellmark.exe" || problem "the program's manifest lacks $entry"
  done
  # GUI subsystem: no console window opens with the program. objdump in
  # the C locale, as pe-imports.sh explains.
  headers="$(LC_ALL=C x86_64-w64-mingw32-objdump -p "$DIR/quellmark.exe")" || headers=""
  grep -q '^Subsystem[[:space:]].*(Windows GUI)' <<< "$headers" || problem "quellmark.exe is not a GUI program"
fi

[ "$problems" = 0 ] || { echo "check-package: $DIR is not a complete package" >&2; exit 1; }
echo "check-package: $DIR: $binaries binaries, every DLL they import is in the package or Windows'"
