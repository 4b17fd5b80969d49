#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a player runs it: a real X server (Xvfb), the real window,
# mouse and keyboard through xdotool, the codec test double as l2encdec.exe.
#
#   player_session.sh QUELLMARK_BINARY CODEC_DOUBLE ARTIFACTS_FOLDER
#
# It copies the program and the double into a scratch folder, starts the
# program from another folder, first chooses a folder without the game's
# file (the error box must say so in the session's language and name the
# folder), then loads a game folder through Qt's folder dialog, edits the
# cache size, sets the login server's address in the all-settings window by
# keyboard, saves with the offered number, and checks that the game's file
# decodes to the loaded file with exactly those two lines changed. On the way it
# hovers a "?" mark (the help panel must change and come back) and drags the
# window by its picture (it must move by the drag). Screenshots of each step
# go into ARTIFACTS_FOLDER.
#
# QUELLMARK_E2E_LANGUAGE (en, the default, or ru) is the system's language
# the program starts in; the dialogs' titles and the error box are checked
# in it (session_steps.sh, speak_session_language).
#
# QUELLMARK_E2E_TOOL names another program to put in place of l2encdec.exe
# (the Windows build of the double, which then runs through wine; the native
# double still prepares and checks the files). QUELLMARK_E2E_CODEC=own puts
# nothing there: the program's own codec works, and the oracle kept with the
# codec's tests prepares and checks the files. QUELLMARK_E2E_GAME_NAME names
# the game folder (default "Lineage II").
#
# Exit code 77 (a skip for CTest) when the X tools or the language's locale
# are not installed.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 QUELLMARK_BINARY CODEC_DOUBLE ARTIFACTS_FOLDER" >&2
  exit 2
fi
PROGRAM_BUILT="$(readlink -f "$1")"
DOUBLE_BUILT="$(readlink -f "$2")"
ARTIFACTS="$3"

for tool in Xvfb xdotool import compare convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (bash tools/setup-deps.sh installs it)"
    exit 77
  fi
done

# shellcheck source=session_steps.sh
source "$(dirname "$0")/session_steps.sh"
speak_session_language
run_on_own_x_server "$@"
start_scene quellmark-e2e

PACE=1
CODEC="${QUELLMARK_E2E_CODEC:-tool}"
run_double() { "$DOUBLE_BUILT" "$@"; }

# --- The scene: program folder, game folder, a folder to start from --------
APP="$SCRATCH/Quellmark"
GAME="$SCRATCH/${QUELLMARK_E2E_GAME_NAME:-Lineage II}"
ELSEWHERE="$SCRATCH/elsewhere"
WORK="$SCRATCH/work"
mkdir -p "$APP" "$GAME/system" "$ELSEWHERE" "$WORK"
# The program remembers the game folder in the player's configuration: a
# scratch one here, never the real one.
export XDG_CONFIG_HOME="$SCRATCH/config" XDG_DATA_HOME="$SCRATCH/data"
cp "$PROGRAM_BUILT" "$APP/quellmark"
chmod 755 "$APP/quellmark"
# A portable copy, as in the build folder: the marker makes the program's
# folder its work folder.
cp "$(dirname "$PROGRAM_BUILT")/quellmark-portable.txt" "$APP/"
if [ "$CODEC" = tool ]; then
  cp "${QUELLMARK_E2E_TOOL:-$DOUBLE_BUILT}" "$APP/l2encdec.exe"
  chmod 755 "$APP/l2encdec.exe"
fi

make_game_file

# --- Start from another folder -----------------------------------------------
cd "$ELSEWHERE"
QT_QPA_PLATFORM=xcb "$APP/quellmark" >"$ARTIFACTS/program-output.txt" 2>&1 &
APP_PID=$!
WINDOW_OWNER=(--pid "$APP_PID")
wait_for_main_window
check_main_window

hover_mark
drag_window

# --- A folder that is not the game's, then load, edit, save through Qt's dialogs
load_error_through_qt_dialogs
load_edit_save_through_qt_dialogs
close_with_exit_link

echo "PASS ($SESSION_LANGUAGE): told a folder without the game's file, loaded, hovered, dragged, edited in both windows, saved and closed; screenshots in $ARTIFACTS"
