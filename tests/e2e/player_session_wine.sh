#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as a player runs it, under Wine on a virtual X server
# (Xvfb) driven by xdotool, with the Windows build of the codec test double
# as l2encdec.exe.
#
#   player_session_wine.sh PACKAGE_ZIP CODEC_DOUBLE_EXE ARTIFACTS_FOLDER
#
# It unpacks the package zip into an empty folder whose name has Cyrillic
# letters and a space, puts the double beside quellmark.exe, starts the
# program from another folder, loads a game folder through Wine's folder
# dialog (typing Z:\... and Enter), edits the cache size, sets the login
# server's address in the all-settings window, saves with the offered
# number, hovers a "?" mark, drags the window by its picture and closes it
# with the exit link. The game's file must then decode to the loaded file
# with those two values changed, and its backup must be the file as loaded.
# Screenshots of each step and the measured times (start to window, load,
# save) go into ARTIFACTS_FOLDER. QUELLMARK_E2E_CODEC=own puts no double
# beside the program: its own codec works, and the oracle kept with the
# codec's tests prepares and checks the files. The Wine prefix is made in a scratch folder
# of its own and removed at the end.
#
# Given the installer (Quellmark-<version>-setup.exe) instead of the zip, it
# installs the program with it, silently, into the session's Wine prefix and
# checks what was installed (tests/windows/installer_steps.sh), runs the
# session on the installed program, whose work folder is the player's data
# folder %LOCALAPPDATA%\Quellmark, runs the setup once more over it, then
# uninstalls it and checks that only the player's data folder and settings
# are left.
#
# Exit code 77 (a skip for CTest) when Wine or the X tools are not installed.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 PACKAGE_ZIP CODEC_DOUBLE_EXE ARTIFACTS_FOLDER" >&2
  exit 2
fi
ZIP="$(readlink -f "$1")"
INSTALLER=0
case "$ZIP" in *-setup.exe) INSTALLER=1; SETUP="$ZIP" ;; esac
DOUBLE="$(readlink -f "$2")"
ARTIFACTS="$(mkdir -p "$3" && cd "$3" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
REPO="$(cd "$HERE/../.." && pwd)"

for tool in Xvfb xdotool import compare unzip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (bash tools/setup-deps.sh installs it)"
    exit 77
  fi
done
[ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || { echo "SKIP: wine64 is not installed"; exit 77; }
[ -f "$ZIP" ] || { echo "FAIL: no package $ZIP (bash tools/build-windows.sh makes it)" >&2; exit 1; }

# shellcheck source=session_steps.sh
source "$HERE/session_steps.sh"
run_on_own_x_server "$@"
start_scene quellmark-wine-e2e
clean_up_more() {
  if [ -n "${WINEPREFIX:-}" ]; then
    "$(dirname "$WINE64")/wineserver" -k 2>/dev/null || true
  fi
  rm -rf "$SCRATCH.lock"
}

PACE=2   # Wine's windows and program starts are slower
CODEC="${QUELLMARK_E2E_CODEC:-tool}"
# Its output through a file: a console host Wine starts for it may outlive it
# and would hold a pipe open (tools/windows/wine-run.sh says more).
run_double() {
  local status=0
  "$WINE64" "$DOUBLE" "$@" </dev/null >"$SCRATCH/double-output.txt" 2>&1 || status=$?
  cat "$SCRATCH/double-output.txt"
  return "$status"
}

# Windows form of a path on drive Z: (Wine maps Z: to /).
winpath() { echo "Z:${1//\//\\}"; }

# Wine hands the Linux environment to Windows programs: a platform chosen for
# the Linux tests (offscreen) would be looked for among the Windows plugins.
unset QT_QPA_PLATFORM QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH

# --- Wine prefix of the test's own ------------------------------------------
eval "$(bash "$REPO/tools/windows/wine-prefix.sh" "$SCRATCH/wineprefix")"
# Keep wineserver up between the program's runs of the codec tool. A daemon:
# its output goes nowhere, never into CTest's pipe.
"$(dirname "$WINE64")/wineserver" -p60 </dev/null >/dev/null 2>&1
# The program runs as a player gets it: Wine finds its DLLs beside it and in
# Windows' own folders, none of this machine's (the tests of single
# programs have the build's DLL folders on WINEPATH; a DLL the package
# lacks would be found there).
unset WINEPATH WINEDLLPATH WINESYSTEMDLLPATH
"$WINE64" cmd /c echo %PATH% </dev/null >"$SCRATCH/wine-path.txt" 2>&1 || fail "cmd did not run under Wine"
grep -qi 'C:\\windows\\system32' "$SCRATCH/wine-path.txt" || fail "no PATH read from Wine: $(cat "$SCRATCH/wine-path.txt")"
tr -d '\r\n' < "$SCRATCH/wine-path.txt" | tr ';' '\n' | { grep -vi '^C:\\windows' || true; } > "$SCRATCH/wine-path-extra.txt"
[ -s "$SCRATCH/wine-path-extra.txt" ] && fail "Wine's search path holds more than Windows' folders: $(tr '\n' ' ' < "$SCRATCH/wine-path-extra.txt")"

# --- The scene: program folder from the zip, game folder, a start folder ----
APP="$SCRATCH/Программа Quellmark"
GAME="$SCRATCH/Lineage II"
ELSEWHERE="$SCRATCH/elsewhere"
WORK="$SCRATCH/work"
mkdir -p "$APP" "$GAME/system" "$ELSEWHERE" "$WORK"
if [ "$INSTALLER" = 1 ]; then
  # shellcheck source=../windows/installer_steps.sh
  source "$REPO/tests/windows/installer_steps.sh"
  install_with_setup
else
  (cd "$APP" && unzip -q "$ZIP")
  APP="$APP/Quellmark"
  [ -f "$APP/quellmark.exe" ] || fail "the zip holds no Quellmark/quellmark.exe"
  [ -f "$APP/quellmark-portable.txt" ] || fail "the zip holds no portable marker quellmark-portable.txt"
  # The player's guides, in English, Russian, Brazilian Portuguese and
  # Spanish, as Notepad reads them: UTF-8 with a byte-order mark.
  for guide in Readme-EN.txt Readme-RU.txt Readme-PT_BR.txt Readme-ES.txt; do
    [ -s "$APP/$guide" ] || fail "the zip holds no player's guide $guide"
    [ "$(head -c 3 "$APP/$guide" | od -An -tx1 | tr -d ' \n')" = efbbbf ] \
      || fail "the guide $guide does not start with a UTF-8 byte-order mark"
  done
  WORKFOLDER="$APP"
fi
[ -e "$APP/l2encdec.exe" ] && fail "the package holds an l2encdec.exe"
if [ "$CODEC" = tool ]; then
  mkdir -p "$WORKFOLDER"
  cp "$DOUBLE" "$WORKFOLDER/l2encdec.exe"
fi

make_game_file

# --- Start from another folder -----------------------------------------------
cd "$ELSEWHERE"
started_ms=$(now_ms)
"$WINE64" "${APP_EXE:-$APP/quellmark.exe}" >"$ARTIFACTS/program-output.txt" 2>&1 &
APP_PID=$!
# Wine's windows are not matched by the loader's process id here.
WINDOW_OWNER=()
wait_for_main_window
timing start-to-window $(( $(now_ms) - started_ms ))
check_main_window

hover_mark
drag_window

# --- Load: type the game folder into Wine's folder dialog -------------------
# The Windows program asks through the system's folder dialog, which Wine
# titles itself ("Select Folder") whatever title the program gives it.
FOLDER_DIALOG_TITLE="Select Folder"
open_folder_dialog
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || true
xdotool type --delay 20 "$(winpath "$GAME")"
finish_load

edit_cache_size
# The login server's address from the all-settings window, as on Linux; the
# Windows program starts in English here.
ALL_SETTINGS_TITLE="All settings of l2.ini"
edit_server_address

open_number_dialog
finish_save

check_saved_game_file
close_with_exit_link
if [ "$INSTALLER" = 1 ]; then
  [ -s "$WORKFOLDER/l2.ini" ] || fail "the installed program kept no l2.ini in the player's data folder $WORKFOLDER"
  for stray in "$APP"/*.ini; do
    [ -e "$stray" ] && fail "the installed program wrote $(basename "$stray") beside itself"
  done
  install_again
  uninstall_and_check
fi

if [ "$INSTALLER" = 1 ]; then
  echo "PASS: under Wine: installed, loaded, hovered, dragged, edited (the address in the all-settings window too), saved, closed, installed again and uninstalled; screenshots in $ARTIFACTS"
else
  echo "PASS: under Wine: loaded, hovered, dragged, edited (the address in the all-settings window too), saved and closed; screenshots in $ARTIFACTS"
fi
