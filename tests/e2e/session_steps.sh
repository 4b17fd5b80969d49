# SPDX-License-Identifier: GPL-3.0-or-later
# The player session's steps, shared by the Linux program's run
# (player_session.sh) and the Windows program's run under Wine
# (player_session_wine.sh). Sourced, not run. The sourcing script sets
#   ARTIFACTS  folder for screenshots and timings.txt
#   WORK       scratch folder for the files the checks compare
#   PACE       1 natively; more under Wine, whose windows and starts are
#              slower: every wait's deadline is that many times longer
# and defines
#   run_double ARGS...   the codec double, in the current folder
#   CODEC                "tool": the double lies beside the program as
#                        l2encdec.exe and makes and reads the game's file;
#                        "own": nothing lies beside the program, its own codec
#                        works, and the game's file is made and read by the
#                        independent oracle kept with the codec's tests
#   WINDOW_OWNER         xdotool search options that pick the program's
#                        windows (an empty array: any visible window)
# before calling the steps; WID, APP, GAME and ELSEWHERE are set on the way,
# and WORKFOLDER when the program's work folder is not APP, its own folder
# (an installed program's is the player's data folder). A session that
# checks what the program says calls speak_session_language first.

# The language the program starts in, from QUELLMARK_E2E_LANGUAGE: "en"
# (the default), "ru", "pt_BR" or "es". It is the system's language, set through LANGUAGE
# and LANG as a player's desktop sets them; the session's configuration
# folder is a new one, so no language chosen earlier on the window counts.
# Sets SESSION_LANGUAGE and the names the steps expect in that language.
# Exit code 77 (a skip for CTest) when the locale is not generated: xdotool
# reads window titles through it.
speak_session_language() {
  SESSION_LANGUAGE="${QUELLMARK_E2E_LANGUAGE:-en}"
  case "$SESSION_LANGUAGE" in
    en)
      SESSION_LOCALE=en_US.UTF-8
      FOLDER_DIALOG_TITLE="Choose the Lineage II folder"
      NUMBER_DIALOG_TITLE="Encoding"
      ALL_SETTINGS_TITLE="All settings of l2.ini"
      PASTE_TITLE="Paste settings"
      ;;
    ru)
      SESSION_LOCALE=ru_RU.UTF-8
      FOLDER_DIALOG_TITLE="Укажите каталог lineageII"
      NUMBER_DIALOG_TITLE="Кодирование"
      ALL_SETTINGS_TITLE="Все настройки l2.ini"
      PASTE_TITLE="Вставка настроек"
      ;;
    pt_BR)
      SESSION_LOCALE=pt_BR.UTF-8
      FOLDER_DIALOG_TITLE="Escolha a pasta do Lineage II"
      NUMBER_DIALOG_TITLE="Codificação"
      ALL_SETTINGS_TITLE="Todas as configurações do l2.ini"
      PASTE_TITLE="Colar configurações"
      ;;
    es)
      SESSION_LOCALE=es_ES.UTF-8
      FOLDER_DIALOG_TITLE="Elige la carpeta de Lineage II"
      NUMBER_DIALOG_TITLE="Codificación"
      ALL_SETTINGS_TITLE="Toda la configuración de l2.ini"
      PASTE_TITLE="Pegar opciones"
      ;;
    *)
      # A language just added to the list has no session of its own yet.
      echo "SKIP: no session texts for QUELLMARK_E2E_LANGUAGE '$SESSION_LANGUAGE' (en, ru, pt_BR, es)"
      exit 77
      ;;
  esac
  if ! locale -a 2>/dev/null | grep -qixF "${SESSION_LOCALE/.UTF-8/.utf8}"; then
    echo "SKIP: the locale $SESSION_LOCALE is not generated (bash tools/setup-deps.sh generates it)"
    exit 77
  fi
  export LANGUAGE="$SESSION_LANGUAGE" LANG="$SESSION_LOCALE"
  unset LC_ALL LC_MESSAGES
}

# What the error box says when the chosen folder $1 holds no system/l2.ini,
# in the session's language. In Russian, Portuguese and Spanish it is known
# word for word; in English the check is that it is English (not one
# Cyrillic letter) and names the folder.
check_no_game_file_message() {
  local folder="$1" message="$2"
  [ -n "$message" ] || fail "the error box's text is empty"
  case "$SESSION_LANGUAGE" in
    ru)
      local expected
      expected="Настройки игры из папки $folder не загружены."$'\n'"В папке $folder не найден файл настроек игры system/l2.ini. Укажите папку, в которую установлена игра (в ней есть папка system), и загрузите настройки снова."
      [ "$message" = "$expected" ] || fail "the error box says '$message', not '$expected'"
      ;;
    pt_BR)
      local expected
      expected="As configurações do jogo da pasta $folder não foram carregadas."$'\n'"A pasta $folder não tem o arquivo de configurações do jogo system/l2.ini. Escolha a pasta onde o jogo está instalado (a que tem a pasta system) e carregue as configurações novamente."
      [ "$message" = "$expected" ] || fail "the error box says '$message', not '$expected'"
      ;;
    es)
      local expected
      expected="No se cargó la configuración del juego de la carpeta $folder."$'\n'"La carpeta $folder no tiene el archivo de configuración del juego system/l2.ini. Elige la carpeta donde está instalado el juego (la que contiene la carpeta system) y vuelve a cargar la configuración."
      [ "$message" = "$expected" ] || fail "the error box says '$message', not '$expected'"
      ;;
    en)
      # Cyrillic letters (U+0400..U+04FF) start with the bytes D0..D3 in UTF-8.
      if printf '%s' "$message" | LC_ALL=C grep -qP '[\xD0-\xD3][\x80-\xBF]'; then
        fail "the English error box holds Cyrillic letters: '$message'"
      fi
      printf '%s' "$message" | grep -qF "$folder" || fail "the error box does not name the folder $folder: '$message'"
      ;;
  esac
}

# Runs the sourcing script again, with the same arguments, on a virtual X
# server of its own (own_x_server.sh), unless it runs on one already.
run_on_own_x_server() {
  if [ -z "${QUELLMARK_E2E_INSIDE_X:-}" ]; then
    export QUELLMARK_E2E_INSIDE_X=1
    exec bash "$(dirname "${BASH_SOURCE[0]}")/own_x_server.sh" bash "$0" "$@"
  fi
}

# Clears ARTIFACTS of an earlier run and makes the scratch folder SCRATCH
# (named after $1). At the end the program is stopped if it still runs,
# clean_up_more runs when the session defines it, and SCRATCH goes.
start_scene() {
  mkdir -p "$ARTIFACTS"
  rm -f "$ARTIFACTS"/*.png "$ARTIFACTS"/timings.txt
  SCRATCH="$(mktemp -d "/tmp/$1-XXXXXX")"
  APP_PID=""
  trap end_scene EXIT
}
end_scene() {
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
    kill "$APP_PID" 2>/dev/null || true
  fi
  if declare -F clean_up_more >/dev/null; then
    clean_up_more
  fi
  rm -rf "$SCRATCH"
}

fail() {
  echo "FAIL: $*" >&2
  shot "failure" || true
  exit 1
}

STEP=0
shot() {
  STEP=$((STEP + 1))
  import -window root "$ARTIFACTS/$(printf '%02d' "$STEP")-$1.png" 2>/dev/null || true
}

# Polls a command until it succeeds or PACE times the deadline passes.
wait_for() {
  local seconds=$(( $1 * PACE )) what="$2"
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      fail "timed out after ${seconds}s waiting for $what (the program's windows: $(shown_windows))"
    fi
    sleep 0.05
  done
}

now_ms() { date +%s%3N; }
timing() { echo "$1 $2" >> "$ARTIFACTS/timings.txt"; echo "time: $1 $2 ms"; }

# ImageMagick's threads spin while they wait for each other: beside a busy
# build one grab or comparison then takes seconds. One thread is plenty for
# a window's picture.
export MAGICK_THREAD_LIMIT=1

# --- Finding windows by what they are ---------------------------------------
# A Qt program has more top-level X windows than it seems (a line edit's
# completion popup, tooltips, a passing note), and any of them can go away
# between two queries: then xdotool or xprop prints an X error (BadWindow)
# and fails. So each window is found by what it is (the main window by its
# id, a dialog by its title, a message box by its title and type), a failed
# query means "not found yet", and the waits below look again.

# The program's shown windows whose whole title matches the extended regular
# expression $1 (xdotool ignores case), one id a line; fails when there are
# none or an X query failed.
windows_titled() {
  local found
  found="$(xdotool search --all --onlyvisible "${WINDOW_OWNER[@]}" --name "^($1)\$" 2>/dev/null)" || return 1
  [ -n "$found" ] && echo "$found"
}
# The first of them that is not the main window.
dialog_titled() {
  local w
  for w in $(windows_titled "$1"); do
    [ "$w" != "${WID:-}" ] && { echo "$w"; return 0; }
  done
  return 1
}
# Whether window $1 is still shown (fails for a window that is gone).
window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
window_gone() { ! window_shown "$1"; }
# Whether window $1 says it is a dialog (_NET_WM_WINDOW_TYPE): message boxes
# and dialogs do, the main window, popups, tooltips and notes do not.
is_dialog_window() {
  xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'
}
# The program's message box: a dialog titled Quellmark that is not the main
# window (which has the same title).
message_box() {
  local w
  for w in $(windows_titled Quellmark); do
    [ "$w" != "$WID" ] && is_dialog_window "$w" && { echo "$w"; return 0; }
  done
  return 1
}
# Whether any message box or other window titled Quellmark besides the main
# window is shown (Wine does not mark every dialog as one; the title is the
# program's own).
no_message_box() {
  local w
  for w in $(windows_titled Quellmark); do
    [ "$w" != "$WID" ] && window_shown "$w" && return 1
  done
  return 0
}
# The titles of the program's shown windows, for a failure's message.
shown_windows() {
  local w
  for w in $(xdotool search --all --onlyvisible "${WINDOW_OWNER[@]}" --name '.' 2>/dev/null); do
    printf "%s '%s' " "$w" "$(xdotool getwindowname "$w" 2>/dev/null)"
  done
}

# Waits until window $1 looks the same in two grabs in a row: what it shows
# has been painted. A focused text field's cursor blinks meanwhile, so up to
# STILL_PIXELS pixels may differ (the cursor is one or two pixels wide and a
# line high; anything the program paints, a letter or more, is more).
# Fails after PACE times 15 s, or when the window is gone.
STILL_PIXELS=50
window_still() {
  local differing
  import -window "$1" "$WORK/still-1.png" 2>/dev/null && sleep 0.2 \
    && import -window "$1" "$WORK/still-2.png" 2>/dev/null && window_shown "$1" || return 1
  differing="$(compare -metric AE "$WORK/still-1.png" "$WORK/still-2.png" null: 2>&1)" || true
  [[ "$differing" =~ ^[0-9]+$ ]] && [ "$differing" -le "$STILL_PIXELS" ]
}
wait_until_painted() { wait_for 15 "window $1 ($2) to be painted" window_still "$1"; }

geometry() { xdotool getwindowgeometry --shell "$WID"; }

# The game's file as loaded ($WORK/l2.ini: the sample settings, a file as a
# real client keeps it, with CRLF line ends and switches spelled "true"), the
# file the save must leave ($WORK/expected.ini: that file with CacheSizeMegs
# 512 and not one byte else changed), and the game folder holding the first
# encoded with 413 ($WORK/original-encoded.ini keeps a copy).
SAMPLE_SETTINGS="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/sample/l2.ini"
ORACLE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tests/codec/oracle/codec_oracle.py"

# Encodes $1 (a file in the current folder) with 413 into enc-$1, and decodes
# $1 into dec-$1, in the form the session's codec reads and writes.
encode_here() {
  if [ "$CODEC" = own ]; then python3 "$ORACLE" encode "$1" 413 "enc-$1"; else run_double -h 413 "$1"; fi
}
decode_here() {
  if [ "$CODEC" = own ]; then python3 "$ORACLE" decode "$1" "dec-$1"; else run_double -s "$1"; fi
}

make_game_file() {
  # A private server's client: the login server's address first in [URL].
  sed -e 's/$/\r/' -e '1s/^\[URL\]\r$/[URL]\r\nServerAddr=l2.example.org\r/' "$SAMPLE_SETTINGS" > "$WORK/l2.ini"
  [ "$(grep -c '^ServerAddr=l2.example.org.$' "$WORK/l2.ini")" = 1 ] || fail "the game file must hold ServerAddr once"
  [ "$(grep -c '^CacheSizeMegs=64.$' "$WORK/l2.ini")" = 1 ] || fail "the sample must hold CacheSizeMegs=64 once"
  sed 's/^CacheSizeMegs=64\r$/CacheSizeMegs=512\r/' "$WORK/l2.ini" > "$WORK/expected.ini"
  cmp -s "$WORK/l2.ini" "$WORK/expected.ini" && fail "could not build the expected file"
  (cd "$WORK" && encode_here l2.ini >/dev/null) || fail "the game file could not be encoded"
  cp "$WORK/enc-l2.ini" "$GAME/system/l2.ini"
  cp "$GAME/system/l2.ini" "$WORK/original-encoded.ini"
}

# Waits for the program's main window and keeps its id in WID.
main_window() { xdotool search --all --onlyvisible "${WINDOW_OWNER[@]}" --name '^Quellmark$' 2>/dev/null | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }
wait_for_main_window() {
  wait_for 30 "the main window" has_main_window
  WID="$(main_window)"
}

# The main window is there at the layout's size; the first screenshot.
check_main_window() {
  eval "$(geometry)"
  [ "$WIDTH" = 798 ] && [ "$HEIGHT" = 531 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 798x531"
  wait_until_painted "$WID" "the main window"
  shot "started"
}

# Crops the help panel (window x 531..765, y 32..136) out of a screenshot.
panel() {
  eval "$(geometry)"
  import -window root -crop "235x105+$((X + 531))+$((Y + 32))" "$WORK/$1.png"
}
panel_changed() { panel hover && [ "$(compare -metric AE "$WORK/welcome.png" "$WORK/hover.png" null: 2>&1 || true)" != 0 ]; }
# The panel looks the same in two grabs in a row (its welcome text painted).
panel_still() { panel welcome && sleep 0.1 && panel again && [ "$(compare -metric AE "$WORK/welcome.png" "$WORK/again.png" null: 2>&1 || true)" = 0 ]; }
panel_back() { panel back && [ "$(compare -metric AE "$WORK/welcome.png" "$WORK/back.png" null: 2>&1 || true)" = 0 ]; }

# Hover a "?" mark: the help panel shows its text, then the welcome text.
hover_mark() {
  xdotool mousemove --window "$WID" 700 480
  wait_for 5 "the help panel to show its welcome text" panel_still
  xdotool mousemove --window "$WID" 122 98
  xdotool mousemove --window "$WID" 124 100
  wait_for 5 "the help panel to change over the \"?\" mark" panel_changed
  shot "hover-mark"
  xdotool mousemove --window "$WID" 700 480
  xdotool mousemove --window "$WID" 702 482
  wait_for 5 "the welcome text to come back" panel_back
}

# Drag the window by its picture: it follows by (80, -40). The program
# handles the press, the moves and the release in the order the X server
# queued them, however late, so they are sent in one go (the moves in eight
# steps) and the wait is for where the window ends.
drag_window() {
  eval "$(geometry)"
  START_X=$X START_Y=$Y
  local moves=() step
  for step in 1 2 3 4 5 6 7 8; do
    moves+=(mousemove_relative -- 10 -5)
  done
  xdotool mousemove --window "$WID" 600 400 mousedown 1 "${moves[@]}" mouseup 1
  moved() { eval "$(geometry)"; [ "$X" = $((START_X + 80)) ] && [ "$Y" = $((START_Y - 40)) ]; }
  wait_for 5 "the window to follow the drag by (80, -40)" moved
  shot "dragged"
}

# The folder dialog's and the number dialog's titles: the session's
# language's (speak_session_language), or either language's for a session
# that does not choose one (the Windows program under Wine).
folder_dialog_titles() { echo "${FOLDER_DIALOG_TITLE:-Choose the Lineage II folder|Укажите каталог lineageII}"; }
number_dialog_titles() { echo "${NUMBER_DIALOG_TITLE:-Encoding|Кодирование}"; }
folder_dialog() { dialog_titled "$(folder_dialog_titles)"; }
number_dialog() { dialog_titled "$(number_dialog_titles)"; }

# Click the load link and wait for the folder dialog: DIALOG.
open_folder_dialog() {
  xdotool mousemove --window "$WID" 66 32 click 1
  wait_for 15 "the folder dialog ($(folder_dialog_titles))" folder_dialog
  DIALOG="$(folder_dialog)"
  wait_until_painted "$DIALOG" "the folder dialog"
  shot "folder-dialog"
}

# Enter in the folder dialog ends with the game's file decoded and no message.
finish_load() {
  local started
  started=$(now_ms)
  xdotool key Return
  wait_for 15 "the folder dialog to close" window_gone "$DIALOG"
  wait_for 30 "the decoded file" test -s "${WORKFOLDER:-$APP}/dec-l2.ini"
  timing load $(( $(now_ms) - started ))
  # The window shows the loaded settings once it has been painted after the
  # load; a message box about the load would be there by then.
  wait_until_painted "$WID" "the main window after the load"
  no_message_box || fail "a message box came up after the load: $(shown_windows)"
  shot "loaded"
}

# Change the cache size to 512.
edit_cache_size() {
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  # The click, the keys and the typing reach the program in this order.
  xdotool mousemove --window "$WID" 60 101 click 1 key ctrl+a
  xdotool type --delay 20 "512"
  wait_until_painted "$WID" "the main window after the edit"
  shot "edited"
}

# The all-settings window, found by its title in the session's language.
all_settings_window() { windows_titled "$ALL_SETTINGS_TITLE" | head -n1; }

# The login server's address from the all-settings window, by keyboard as
# a player does it: the link opens the window with the filter field ready,
# "serveraddr" finds [URL] ServerAddr, Down goes to it, Enter edits it, the
# new address, Enter keeps it, Escape closes the window. The save must then
# write that line too ($WORK/expected.ini).
edit_server_address() {
  xdotool mousemove --window "$WID" 350 508 click 1
  wait_for 15 "the all-settings window ($ALL_SETTINGS_TITLE)" all_settings_window
  local window
  window="$(all_settings_window)"
  wait_until_painted "$window" "the all-settings window"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool type --delay 20 "serveraddr"
  xdotool key Down Return ctrl+a
  xdotool type --delay 20 "10.20.30.40"
  xdotool key Return
  wait_until_painted "$window" "the all-settings window after the edit"
  shot "all-settings-edited"
  xdotool key Escape
  wait_for 15 "the all-settings window to close" window_gone "$window"
  sed -i 's/^ServerAddr=l2.example.org\r$/ServerAddr=10.20.30.40\r/' "$WORK/expected.ini"
  wait_until_painted "$WID" "the main window after the all-settings window"
}

# A server's block of two sections pasted in the all-settings window, as a
# player does it: the lines are copied (xclip), the link opens the window,
# Down goes to the table, Ctrl+V opens the paste question holding the lines
# and what each does, Enter makes them edits, Escape closes the window. The
# save must then write both: [URL] Port changed, and a section the file
# lacked added at its end ($WORK/expected.ini).
paste_server_lines() {
  printf '[URL]\nPort=7000\n\n[L2Server.Launcher]\nShowNews=False\n' \
    | xclip -selection clipboard -i >/dev/null 2>&1
  xdotool mousemove --window "$WID" 350 508 click 1
  wait_for 15 "the all-settings window ($ALL_SETTINGS_TITLE)" all_settings_window
  local window paste
  window="$(all_settings_window)"
  wait_until_painted "$window" "the all-settings window"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key Down ctrl+v
  paste_dialog() { dialog_titled "$PASTE_TITLE"; }
  wait_for 15 "the paste question ($PASTE_TITLE)" paste_dialog
  paste="$(paste_dialog)"
  wait_until_painted "$paste" "the paste question"
  shot "paste-question"
  xdotool windowfocus --sync "$paste" 2>/dev/null || true
  xdotool key Return
  wait_for 15 "the paste question to close" window_gone "$paste"
  wait_until_painted "$window" "the all-settings window after the paste"
  shot "all-settings-pasted"
  # The question is gone; with no window manager here, the keyboard goes
  # back to the all-settings window only when it is given back.
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key Escape
  wait_for 15 "the all-settings window to close" window_gone "$window"
  sed -i 's/^Port=7777\r$/Port=7000\r/' "$WORK/expected.ini"
  printf '[L2Server.Launcher]\r\nShowNews=False\r\n' >> "$WORK/expected.ini"
  wait_until_painted "$WID" "the main window after the all-settings window"
}

# Click the save link and wait for the number dialog: NUMBER.
open_number_dialog() {
  xdotool mousemove --window "$WID" 124 483 click 1
  wait_for 15 "the number dialog ($(number_dialog_titles))" number_dialog
  NUMBER="$(number_dialog)"
  wait_until_painted "$NUMBER" "the number dialog"
  shot "number-dialog"
}

# Enter in the number dialog confirms the offered number; the save ends with
# the backup made and the working files gone.
finish_save() {
  local started
  xdotool windowfocus --sync "$NUMBER" 2>/dev/null || true
  started=$(now_ms)
  xdotool key Return
  game_file_replaced() { ! cmp -s "$GAME/system/l2.ini" "$WORK/original-encoded.ini"; }
  wait_for 30 "the game file to be replaced" game_file_replaced
  timing save-replaced $(( $(now_ms) - started ))
  wait_for 30 "the backup of the game file" test -f "$GAME/system/l2.ini.bak"
  working_files_gone() { ! test -e "${WORKFOLDER:-$APP}/dec-l2.ini" && ! test -e "${WORKFOLDER:-$APP}/enc-dec-l2.ini"; }
  wait_for 30 "the working files to go" working_files_gone
  timing save $(( $(now_ms) - started ))
  wait_for 15 "the number dialog to close" window_gone "$NUMBER"
  wait_until_painted "$WID" "the main window after the save"
  shot "saved"
}

# The game's file now decodes to the loaded file with 512, encoded with 413;
# its backup is the file as it was; nothing was left where the program
# was started.
check_saved_game_file() {
  mkdir -p "$WORK/check"
  cp "$GAME/system/l2.ini" "$WORK/check/l2.ini"
  (cd "$WORK/check" && decode_here l2.ini >/dev/null) || fail "the saved game file does not decode"
  cmp "$WORK/check/dec-l2.ini" "$WORK/expected.ini" || {
    diff <(tr -d '\r' < "$WORK/expected.ini") <(tr -d '\r' < "$WORK/check/dec-l2.ini") >&2 || true
    fail "the saved game file is not the loaded file with exactly the edited lines changed"
  }
  cmp -s "$GAME/system/l2.ini.bak" "$WORK/original-encoded.ini" || fail "the backup is not the game file as it was"
  [ "$(head -c 28 "$GAME/system/l2.ini" | tr -d '\0')" = "Lineage2Ver413" ] || fail "the saved file is not encoded with 413"
  local stray
  for stray in "$ELSEWHERE"/*; do
    [ -e "$stray" ] && fail "the program left $(basename "$stray") in the folder it was started from"
  done
  return 0
}

# Opens the folder dialog through the load link, checks its title in the
# session's language and pastes folder $1 into it.
choose_folder_in_qt_dialog() {
  open_folder_dialog
  [ "$(xdotool getwindowname "$DIALOG")" = "$FOLDER_DIALOG_TITLE" ] \
    || fail "folder dialog title: '$(xdotool getwindowname "$DIALOG")', not '$FOLDER_DIALOG_TITLE'"
  xdotool windowfocus --sync "$DIALOG"
  # Pasted, not typed: xdotool types a letter outside ASCII through a key it
  # remaps for that letter, and on a busy machine the program can read the
  # key after the next remapping, so a letter of the game folder's name is
  # lost now and then (the dialog then warns of a folder that does not
  # exist). The clipboard carries the whole path at once. xclip stays behind
  # as the clipboard's owner until the program takes the clipboard over; its
  # output goes to /dev/null so that it holds no pipe of the test's.
  printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
  xdotool key --clearmodifiers ctrl+a ctrl+v
  # Qt reads the clipboard while it handles Ctrl+V, before the Return that
  # the caller sends next, so the field holds the whole path by then.
}

# The text of the message box $1, copied with Ctrl+C (the box puts its
# caption, text and buttons on the clipboard between lines of dashes) and
# read with xclip into $WORK/clipboard.txt. Prints the text: the part after
# the second line of dashes, its own line breaks kept.
read_clipboard() { xclip -o -selection clipboard -t UTF8_STRING > "$WORK/clipboard.txt" 2>/dev/null && [ -s "$WORK/clipboard.txt" ]; }
message_box_text() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  rm -f "$WORK/clipboard.txt"
  xdotool key ctrl+c
  wait_for 5 "the message box's text on the clipboard" read_clipboard
  awk '/^-+$/ { part++; next } part == 2' "$WORK/clipboard.txt"
}

# A load of a folder without the game's file: the folder dialog closes, an
# error box says why, in the session's language, and Enter closes it with
# the window as it was.
load_error_through_qt_dialogs() {
  command -v xclip >/dev/null 2>&1 || fail "xclip is not installed (bash tools/setup-deps.sh installs it)"
  local folder="$SCRATCH/not a game"
  mkdir -p "$folder"
  choose_folder_in_qt_dialog "$folder"
  xdotool key Return
  wait_for 15 "the folder dialog to close" window_gone "$DIALOG"
  # Found by its title (the program's name) and its type (a dialog).
  wait_for 15 "the error box" message_box
  local box
  box="$(message_box)"
  wait_until_painted "$box" "the error box"
  shot "load-error"
  local caption
  caption="$(xdotool getwindowname "$box")"
  [ "$caption" = Quellmark ] || fail "error box caption: '$caption', not 'Quellmark'"
  local message
  message="$(message_box_text "$box")"
  cp "$WORK/clipboard.txt" "$ARTIFACTS/load-error-clipboard.txt"
  check_no_game_file_message "$folder" "$message"
  xdotool key Return
  wait_for 15 "the error box to close" window_gone "$box"
  [ -e "$folder/system" ] && fail "the failed load made $folder/system"
  return 0
}

# The Linux program's part through Qt's own dialogs: load the game folder
# typed into the folder dialog, change the cache size, save with the number
# offered, check the saved file. Both dialogs show their own titles in the
# session's language, with nothing appended by the platform.
load_edit_save_through_qt_dialogs() {
  choose_folder_in_qt_dialog "$GAME"
  finish_load
  edit_cache_size
  edit_server_address
  paste_server_lines
  open_number_dialog
  [ "$(xdotool getwindowname "$NUMBER")" = "$NUMBER_DIALOG_TITLE" ] \
    || fail "number dialog title: '$(xdotool getwindowname "$NUMBER")', not '$NUMBER_DIALOG_TITLE'"
  finish_save
  check_saved_game_file
}

# Close with the exit link: the program ends with exit code 0.
close_with_exit_link() {
  xdotool mousemove --window "$WID" 760 15 click 1
  program_ended() { ! kill -0 "$APP_PID"; }
  wait_for 15 "the program to end" program_ended
  local status
  wait "$APP_PID" && status=0 || status=$?
  APP_PID=""
  [ "$status" = 0 ] || fail "the program ended with exit code $status"
}
