#!/usr/bin/env bash
# The program as a player runs it: a real X server (Xvfb), the real window,
# mouse and keyboard through xdotool, the codec test double as l2encdec.exe.
#
#   player_session.sh QUELLMARK_BINARY CODEC_DOUBLE ARTIFACTS_FOLDER
#
# It copies the program and the double into a scratch folder, starts the
# program from another folder, loads a game folder through Qt's folder
# dialog, edits the cache size, saves with the offered number, and checks
# that the game's file decodes to the loaded file with that one value
# changed. On the way it hovers a "?" mark (the help panel must change and
# come back) and drags the window by its picture (it must move by the drag).
# Screenshots of each step go into ARTIFACTS_FOLDER.
#
# QUELLMARK_E2E_TOOL names another program to put in place of l2encdec.exe
# (the Windows build of the double, which then runs through wine; the native
# double still prepares and checks the files). QUELLMARK_E2E_GAME_NAME names
# the game folder (default "Lineage II").
#
# Exit code 77 (a skip for CTest) when the X tools are not installed.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 QUELLMARK_BINARY CODEC_DOUBLE ARTIFACTS_FOLDER" >&2
  exit 2
fi
PROGRAM_BUILT="$(readlink -f "$1")"
DOUBLE_BUILT="$(readlink -f "$2")"
ARTIFACTS="$3"

for tool in xvfb-run xdotool import compare convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (bash tools/setup-deps.sh installs it)"
    exit 77
  fi
done

# Run the rest on a virtual X server of our own.
if [ -z "${QUELLMARK_E2E_INSIDE_X:-}" ]; then
  export QUELLMARK_E2E_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi

mkdir -p "$ARTIFACTS"
rm -f "$ARTIFACTS"/*.png
SCRATCH="$(mktemp -d /tmp/quellmark-e2e-XXXXXX)"
APP_PID=""
cleanup() {
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
    kill "$APP_PID" 2>/dev/null || true
  fi
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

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

# Polls a command until it succeeds or the deadline passes.
wait_for() {
  local seconds="$1" what="$2"
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      fail "timed out after ${seconds}s waiting for $what"
    fi
    sleep 0.1
  done
}

# --- The scene: program folder, game folder, a folder to start from --------
APP="$SCRATCH/Quellmark"
GAME="$SCRATCH/${QUELLMARK_E2E_GAME_NAME:-Lineage II}"
ELSEWHERE="$SCRATCH/elsewhere"
WORK="$SCRATCH/work"
mkdir -p "$APP" "$GAME/system" "$ELSEWHERE" "$WORK"
cp "$PROGRAM_BUILT" "$APP/quellmark"
cp "${QUELLMARK_E2E_TOOL:-$DOUBLE_BUILT}" "$APP/l2encdec.exe"
chmod 755 "$APP/quellmark" "$APP/l2encdec.exe"

printf '%s\r\n' \
  '[URL]' 'Protocol=l2' 'Port=7777' '' \
  '[Engine.GameEngine]' 'CacheSizeMegs=64' 'UseSound=True' '' \
  '[ClippingRange]' 'Terrain=12000' '' \
  '[WinDrv.WindowsClient]' 'StartupFullscreen=True' 'UseWindowFrame=False' 'ScreenFlashes=True' \
  'TextureDetailTerrain=Normal' 'TextureDetailWeaponSkin=Higher' 'TextureDetailPlayerSkin=Hight' \
  'TextureDetailWorld=Low' 'TextureDetailRenderMap=Lower' 'TextureDetailLightmap=Normal' '' \
  '[D3DDrv.D3DRenderDevice]' 'DetailTextures=True' 'UseTrilinear=False' 'UseTripleBuffering=True' \
  'UseVSync=False' 'DefaultTexMipBias=-0.500000' '' \
  '[L2.Options]' 'CameraDistance=600' > "$WORK/l2.ini"
sed 's/^CacheSizeMegs=64\r$/CacheSizeMegs=512\r/' "$WORK/l2.ini" > "$WORK/expected.ini"
cmp -s "$WORK/l2.ini" "$WORK/expected.ini" && fail "could not build the expected file"
(cd "$WORK" && "$DOUBLE_BUILT" -h 413 l2.ini >/dev/null) || fail "the double could not encode the game file"
cp "$WORK/enc-l2.ini" "$GAME/system/l2.ini"
cp "$GAME/system/l2.ini" "$WORK/original-encoded.ini"

# --- Start from another folder -----------------------------------------------
cd "$ELSEWHERE"
QT_QPA_PLATFORM=xcb "$APP/quellmark" >"$ARTIFACTS/program-output.txt" 2>&1 &
APP_PID=$!

main_window() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Quellmark$' 2>/dev/null | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }
wait_for 30 "the main window" has_main_window
WID="$(main_window)"
geometry() { xdotool getwindowgeometry --shell "$WID"; }
eval "$(geometry)"
[ "$WIDTH" = 798 ] && [ "$HEIGHT" = 531 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 798x531"
sleep 0.5  # let the first frame settle before the first screenshot
shot "started"

# A window of the program other than the main one (a dialog), or nothing.
other_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" --name '.' 2>/dev/null); do
    [ "$w" != "$WID" ] && { echo "$w"; return 0; }
  done
  return 1
}

# Crops the help panel (window x 531..765, y 32..136) out of a screenshot.
panel() {
  eval "$(geometry)"
  import -window root -crop "235x105+$((X + 531))+$((Y + 32))" "$WORK/$1.png"
}

# --- Hover a "?" mark: the help panel shows its text, then the welcome text --
xdotool mousemove --window "$WID" 700 480
sleep 0.3
panel welcome
xdotool mousemove --window "$WID" 122 98
xdotool mousemove --window "$WID" 124 100
panel_changed() { panel hover && [ "$(compare -metric AE "$WORK/welcome.png" "$WORK/hover.png" null: 2>&1 || true)" != 0 ]; }
wait_for 5 "the help panel to change over the \"?\" mark" panel_changed
shot "hover-mark"
xdotool mousemove --window "$WID" 700 480
xdotool mousemove --window "$WID" 702 482
panel_back() { panel back && [ "$(compare -metric AE "$WORK/welcome.png" "$WORK/back.png" null: 2>&1 || true)" = 0 ]; }
wait_for 5 "the welcome text to come back" panel_back

# --- Drag the window by its picture --------------------------------------------
eval "$(geometry)"
START_X=$X START_Y=$Y
xdotool mousemove --window "$WID" 600 400
sleep 0.2
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove_relative -- 10 -5
  sleep 0.05
done
xdotool mouseup 1
moved() { eval "$(geometry)"; [ "$X" = $((START_X + 80)) ] && [ "$Y" = $((START_Y - 40)) ]; }
wait_for 5 "the window to follow the drag by (80, -40)" moved
shot "dragged"

# --- Load: click the link, type the game folder into Qt's folder dialog ---------
xdotool mousemove --window "$WID" 66 32 click 1
wait_for 15 "the folder dialog" other_window
DIALOG="$(other_window)"
sleep 0.5
shot "folder-dialog"
# The prompt's own text, with nothing appended by the platform.
[ "$(xdotool getwindowname "$DIALOG")" = "Укажите каталог lineageII" ] \
  || fail "folder dialog title: '$(xdotool getwindowname "$DIALOG")'"
xdotool windowfocus --sync "$DIALOG"
# Letters outside ASCII go through a remapped key each; typed slowly, none is lost.
xdotool type --delay 80 "$GAME"
xdotool key Return
wait_for 15 "the folder dialog to close" bash -c "! xdotool search --onlyvisible --pid $APP_PID --name . | grep -qv '^$WID\$'"
wait_for 30 "the decoded file" test -s "$APP/dec-l2.ini"
sleep 0.5
if other_window >/dev/null; then
  fail "a message box came up after the load"
fi
shot "loaded"

# --- Edit the cache size -----------------------------------------------------------
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 60 101 click 1
xdotool key ctrl+a
xdotool type --delay 15 "512"
sleep 0.2
shot "edited"

# --- Save: click the link, confirm the offered number --------------------------------
xdotool mousemove --window "$WID" 124 483 click 1
wait_for 15 "the number dialog" other_window
NUMBER="$(other_window)"
sleep 0.3
shot "number-dialog"
[ "$(xdotool getwindowname "$NUMBER")" = "Кодирование" ] \
  || fail "number dialog title: '$(xdotool getwindowname "$NUMBER")'"
xdotool windowfocus --sync "$NUMBER"
xdotool key Return
wait_for 30 "the backup of the game file" test -f "$GAME/system/l2.ini.bak"
wait_for 30 "the working files to go" bash -c "! test -e '$APP/dec-l2.ini' && ! test -e '$APP/enc-dec-l2.ini'"
shot "saved"

# --- The game's file now decodes to the loaded file with 512 -------------------------
mkdir -p "$WORK/check"
cp "$GAME/system/l2.ini" "$WORK/check/l2.ini"
(cd "$WORK/check" && "$DOUBLE_BUILT" -s l2.ini >/dev/null) || fail "the saved game file does not decode"
cmp "$WORK/check/dec-l2.ini" "$WORK/expected.ini" || {
  diff <(tr -d '\r' < "$WORK/expected.ini") <(tr -d '\r' < "$WORK/check/dec-l2.ini") >&2 || true
  fail "the saved game file is not the loaded file with CacheSizeMegs=512"
}
cmp -s "$GAME/system/l2.ini.bak" "$WORK/original-encoded.ini" || fail "the backup is not the game file as it was"
[ "$(head -c 28 "$GAME/system/l2.ini" | tr -d '\0')" = "Lineage2Ver413" ] || fail "the saved file is not encoded with 413"
for stray in "$ELSEWHERE"/*; do
  [ -e "$stray" ] && fail "the program left $(basename "$stray") in the folder it was started from"
done

# --- Close with "Выход" ------------------------------------------------------------------
xdotool mousemove --window "$WID" 760 15 click 1
wait_for 15 "the program to end" bash -c "! kill -0 $APP_PID"
wait "$APP_PID" && STATUS=0 || STATUS=$?
APP_PID=""
[ "$STATUS" = 0 ] || fail "the program ended with exit code $STATUS"

echo "PASS: loaded, hovered, dragged, edited, saved and closed; screenshots in $ARTIFACTS"
