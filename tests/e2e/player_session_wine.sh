#!/usr/bin/env bash
# The Windows program as a player runs it, under Wine on a virtual X server
# (Xvfb) driven by xdotool, with the Windows build of the codec test double
# as l2encdec.exe.
#
#   player_session_wine.sh PACKAGE_ZIP CODEC_DOUBLE_EXE ARTIFACTS_FOLDER
#
# It unpacks the package zip into an empty folder whose name has Cyrillic
# letters and a space, puts the double beside quellmark.exe, starts the
# program from another folder, loads a game folder through Wine's folder
# dialog (typing Z:\... and Enter), edits the cache size, saves with the
# offered number, hovers a "?" mark, drags the window by its picture and
# closes it with "Выход". The game's file must then decode to the loaded file
# with that one value changed, and its backup must be the file as loaded.
# Screenshots of each step and the measured times (start to window, load,
# save) go into ARTIFACTS_FOLDER. The Wine prefix is made in a scratch folder
# of its own and removed at the end.
#
# Exit code 77 (a skip for CTest) when Wine or the X tools are not installed.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 PACKAGE_ZIP CODEC_DOUBLE_EXE ARTIFACTS_FOLDER" >&2
  exit 2
fi
ZIP="$(readlink -f "$1")"
DOUBLE="$(readlink -f "$2")"
ARTIFACTS="$(mkdir -p "$3" && cd "$3" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
REPO="$(cd "$HERE/../.." && pwd)"

for tool in xvfb-run xdotool import compare unzip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (bash tools/setup-deps.sh installs it)"
    exit 77
  fi
done
[ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || { echo "SKIP: wine64 is not installed"; exit 77; }
[ -f "$ZIP" ] || { echo "FAIL: no package $ZIP (bash tools/build-windows.sh makes it)" >&2; exit 1; }

# Run the rest on a virtual X server of our own.
if [ -z "${QUELLMARK_E2E_INSIDE_X:-}" ]; then
  export QUELLMARK_E2E_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi

rm -f "$ARTIFACTS"/*.png "$ARTIFACTS"/timings.txt
SCRATCH="$(mktemp -d /tmp/quellmark-wine-e2e-XXXXXX)"
APP_PID=""
cleanup() {
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
    kill "$APP_PID" 2>/dev/null || true
  fi
  if [ -n "${WINEPREFIX:-}" ]; then
    "$(dirname "$WINE64")/wineserver" -k 2>/dev/null || true
  fi
  rm -rf "$SCRATCH" "$SCRATCH.lock"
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
    sleep 0.05
  done
}

now_ms() { date +%s%3N; }
timing() { echo "$1 $2" >> "$ARTIFACTS/timings.txt"; echo "time: $1 $2 ms"; }

# Windows form of a path on drive Z: (Wine maps Z: to /).
winpath() { echo "Z:${1//\//\\}"; }

# Wine hands the Linux environment to Windows programs: a platform chosen for
# the Linux tests (offscreen) would be looked for among the Windows plugins.
unset QT_QPA_PLATFORM QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH

# --- Wine prefix of the test's own ------------------------------------------
eval "$(bash "$REPO/tools/windows/wine-prefix.sh" "$SCRATCH/wineprefix")"
# Keep wineserver up between the program's runs of the codec tool.
"$(dirname "$WINE64")/wineserver" -p 60

# --- The scene: program folder from the zip, game folder, a start folder ----
APP="$SCRATCH/Программа Quellmark"
GAME="$SCRATCH/Lineage II"
ELSEWHERE="$SCRATCH/elsewhere"
WORK="$SCRATCH/work"
mkdir -p "$APP" "$GAME/system" "$ELSEWHERE" "$WORK"
(cd "$APP" && unzip -q "$ZIP")
APP="$APP/Quellmark"
[ -f "$APP/quellmark.exe" ] || fail "the zip holds no Quellmark/quellmark.exe"
cp "$DOUBLE" "$APP/l2encdec.exe"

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
(cd "$WORK" && "$WINE64" "$DOUBLE" -h 413 l2.ini >/dev/null) || fail "the double could not encode the game file"
cp "$WORK/enc-l2.ini" "$GAME/system/l2.ini"
cp "$GAME/system/l2.ini" "$WORK/original-encoded.ini"

# --- Start from another folder -----------------------------------------------
cd "$ELSEWHERE"
started_ms=$(now_ms)
"$WINE64" "$APP/quellmark.exe" >"$ARTIFACTS/program-output.txt" 2>&1 &
APP_PID=$!

main_window() { xdotool search --all --onlyvisible --name '^Quellmark$' 2>/dev/null | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }
wait_for 60 "the main window" has_main_window
timing start-to-window $(( $(now_ms) - started_ms ))
WID="$(main_window)"
geometry() { xdotool getwindowgeometry --shell "$WID"; }
eval "$(geometry)"
[ "$WIDTH" = 798 ] && [ "$HEIGHT" = 531 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 798x531"
sleep 1  # let the first frame settle before the first screenshot
shot "started"

# A visible window other than the main one (a dialog), or nothing.
other_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$w" != "$WID" ] && { echo "$w"; return 0; }
  done
  return 1
}
no_other_window() { ! other_window; }

# Crops the help panel (window x 531..765, y 32..136) out of a screenshot.
panel() {
  eval "$(geometry)"
  import -window root -crop "235x105+$((X + 531))+$((Y + 32))" "$WORK/$1.png"
}

# --- Hover a "?" mark: the help panel shows its text, then the welcome text --
xdotool mousemove --window "$WID" 700 480
sleep 0.5
panel welcome
xdotool mousemove --window "$WID" 122 98
xdotool mousemove --window "$WID" 124 100
panel_changed() { panel hover && [ "$(compare -metric AE "$WORK/welcome.png" "$WORK/hover.png" null: 2>&1 || true)" != 0 ]; }
wait_for 10 "the help panel to change over the \"?\" mark" panel_changed
shot "hover-mark"
xdotool mousemove --window "$WID" 700 480
xdotool mousemove --window "$WID" 702 482
panel_back() { panel back && [ "$(compare -metric AE "$WORK/welcome.png" "$WORK/back.png" null: 2>&1 || true)" = 0 ]; }
wait_for 10 "the welcome text to come back" panel_back

# --- Drag the window by its picture --------------------------------------------
eval "$(geometry)"
START_X=$X START_Y=$Y
xdotool mousemove --window "$WID" 600 400
sleep 0.3
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove_relative -- 10 -5
  sleep 0.1
done
xdotool mouseup 1
moved() { eval "$(geometry)"; [ "$X" = $((START_X + 80)) ] && [ "$Y" = $((START_Y - 40)) ]; }
wait_for 10 "the window to follow the drag by (80, -40)" moved
shot "dragged"

# --- Load: click the link, type the game folder into Wine's folder dialog -------
xdotool mousemove --window "$WID" 66 32 click 1
wait_for 30 "the folder dialog" other_window
DIALOG="$(other_window)"
sleep 1
shot "folder-dialog"
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || true
xdotool type --delay 20 "$(winpath "$GAME")"
load_started_ms=$(now_ms)
xdotool key Return
wait_for 30 "the folder dialog to close" no_other_window
wait_for 60 "the decoded file" test -s "$APP/dec-l2.ini"
timing load $(( $(now_ms) - load_started_ms ))
sleep 1
other_window >/dev/null && fail "a message box came up after the load"
shot "loaded"

# --- Edit the cache size -----------------------------------------------------------
xdotool mousemove --window "$WID" 60 101 click 1
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "512"
sleep 0.3
shot "edited"

# --- Save: click the link, confirm the offered number --------------------------------
xdotool mousemove --window "$WID" 124 483 click 1
wait_for 30 "the number dialog" other_window
NUMBER="$(other_window)"
sleep 1
shot "number-dialog"
xdotool windowfocus --sync "$NUMBER" 2>/dev/null || true
save_started_ms=$(now_ms)
xdotool key Return
wait_for 60 "the backup of the game file" test -f "$GAME/system/l2.ini.bak"
working_files_gone() { ! test -e "$APP/dec-l2.ini" && ! test -e "$APP/enc-dec-l2.ini"; }
wait_for 60 "the working files to go" working_files_gone
timing save $(( $(now_ms) - save_started_ms ))
sleep 1
shot "saved"

# --- The game's file now decodes to the loaded file with 512 -------------------------
mkdir -p "$WORK/check"
cp "$GAME/system/l2.ini" "$WORK/check/l2.ini"
(cd "$WORK/check" && "$WINE64" "$DOUBLE" -s l2.ini >/dev/null) || fail "the saved game file does not decode"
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
program_ended() { ! kill -0 "$APP_PID"; }
wait_for 30 "the program to end" program_ended
wait "$APP_PID" && STATUS=0 || STATUS=$?
APP_PID=""
[ "$STATUS" = 0 ] || fail "the program ended with exit code $STATUS"

echo "PASS: under Wine: loaded, hovered, dragged, edited, saved and closed; screenshots in $ARTIFACTS"
