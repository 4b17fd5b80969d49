#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program as a player runs it: started the way the desktop's
# menu starts it (the Exec line of the installed desktop entry, which must
# run /usr/bin/quellmark), in a throw-away home folder, on a virtual X server
# (Xvfb) driven by xdotool.
#
#   player_session_installed.sh ARTIFACTS_FOLDER
#
# The program makes its work folder ~/.local/share/Quellmark at its first
# start; with no l2encdec.exe anywhere, its own codec does the work. The
# player loads a game folder through Qt's folder dialog, edits the cache size
# and saves with the offered number. The game's file (made and checked by the
# oracle kept with the codec's tests) must then decode to the loaded file
# with that one value changed, nothing may be left beside it or in the folder
# the program was started from, the work folder holds only the copy of the
# game's file and the game's file as it was before the save (for undo), and
# the game folder is remembered in ~/.config/Quellmark for
# the next run. Before that it chooses a folder without the game's file,
# whose error box must say so. The session runs in Russian, the system's
# language here (QUELLMARK_E2E_LANGUAGE=en runs it in English): the
# translation built into the packaged program is at work. Screenshots go
# into ARTIFACTS_FOLDER. tests/package/installed_package.sh installs the
# package first and checks /usr around this session.
#
# Exit code 77 (a skip for CTest) when the X tools or the language's locale
# are not installed.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 ARTIFACTS_FOLDER" >&2
  exit 2
fi
ARTIFACTS="$(mkdir -p "$1" && cd "$1" && pwd)"
DESKTOP_ENTRY=/usr/share/applications/quellmark.desktop

for tool in Xvfb xdotool import compare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (bash tools/setup-deps.sh installs it)"
    exit 77
  fi
done
[ -f "$DESKTOP_ENTRY" ] || { echo "FAIL: no $DESKTOP_ENTRY: is the package installed?" >&2; exit 1; }

# shellcheck source=session_steps.sh
source "$(dirname "$0")/session_steps.sh"
QUELLMARK_E2E_LANGUAGE="${QUELLMARK_E2E_LANGUAGE:-ru}"
speak_session_language
run_on_own_x_server "$@"
start_scene quellmark-installed-e2e

PACE=1
CODEC=own   # no l2encdec.exe anywhere: the program's own codec

# --- The scene: a player's empty home, a game folder, a folder to start from -
export HOME="$SCRATCH/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
APP="$HOME/.local/share/Quellmark"   # the work folder, as the steps call it
GAME="$HOME/Games/Lineage II"
ELSEWHERE="$SCRATCH/elsewhere"
WORK="$SCRATCH/work"
mkdir -p "$HOME" "$GAME/system" "$ELSEWHERE" "$WORK"
make_game_file

# --- Start it as the menu does: the desktop entry's Exec line ---------------
exec_line="$(sed -n 's/^Exec=//p' "$DESKTOP_ENTRY" | head -n1)"
case "$exec_line" in
  "" | *%*) fail "the desktop entry's Exec line '$exec_line' is empty or takes arguments" ;;
esac
read -r -a command_words <<< "$exec_line"
[ "$(command -v "${command_words[0]}")" = /usr/bin/quellmark ] \
  || fail "Exec=$exec_line does not start /usr/bin/quellmark (it finds '$(command -v "${command_words[0]}")')"
cd "$ELSEWHERE"
QT_QPA_PLATFORM=xcb "${command_words[@]}" >"$ARTIFACTS/program-output.txt" 2>&1 &
APP_PID=$!
WINDOW_OWNER=(--pid "$APP_PID")
wait_for_main_window
[ "$(readlink "/proc/$APP_PID/exe")" = /usr/bin/quellmark ] || fail "the running program is $(readlink "/proc/$APP_PID/exe")"
check_main_window

# The work folder was made at the start.
[ -d "$APP" ] || fail "the program did not make its work folder $APP"

hover_mark
drag_window

# --- A folder that is not the game's, then load, edit, save through Qt's dialogs
load_error_through_qt_dialogs
load_edit_save_through_qt_dialogs
close_with_exit_link

# --- Where everything is ---------------------------------------------------------
listing() { (cd "$1" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' '); }
[ "$(listing "$GAME")" = "./system ./system/l2.ini ./system/l2.ini.bak " ] \
  || fail "the game folder holds more than its file and the backup: $(listing "$GAME")"
[ "$(listing "$APP")" = "./before-save-l2.ini ./before-save-l2.json ./l2.ini " ] \
  || fail "the work folder holds $(listing "$APP"), not only ./l2.ini, ./before-save-l2.ini and its note"
cmp -s "$APP/l2.ini" "$WORK/original-encoded.ini" || fail "the work folder's l2.ini is not the copy of the game's file"
cmp -s "$APP/before-save-l2.ini" "$WORK/original-encoded.ini" \
  || fail "the work folder's before-save-l2.ini (kept for undo) is not the game's file as it was before the save"
grep -rqF "$GAME" "$HOME/.config/Quellmark" 2>/dev/null \
  || fail "the game folder was not remembered in $HOME/.config/Quellmark"

echo "PASS: the installed program started from its menu entry, made $APP, loaded, saved and closed; screenshots in $ARTIFACTS"
