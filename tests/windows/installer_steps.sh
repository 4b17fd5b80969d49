# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer's part of the player session under Wine
# (tests/e2e/player_session_wine.sh given Quellmark-<version>-setup.exe
# instead of the zip). Sourced, not run; the Wine prefix of the session's own
# is made and WINE64, SETUP, SCRATCH and WORK are set before.
#
#   install_with_setup     runs the setup silently (/S) and checks what it
#                          installed: the program's files without the portable
#                          marker in %LOCALAPPDATA%\Programs\Quellmark, the
#                          Start-menu shortcut, the uninstall entry in HKCU;
#                          sets APP (the installed folder), APP_EXE (the
#                          program's Windows path, as the shortcut starts it)
#                          and WORKFOLDER (the player's data folder,
#                          %LOCALAPPDATA%\Quellmark)
#   install_again          runs the setup once more over the installed copy
#                          (the upgrade path: the installed uninstaller runs
#                          first); the data folder keeps what it holds
#   uninstall_and_check    runs the uninstaller silently and checks that
#                          nothing it installed is left, and that the
#                          player's data folder and settings are

UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quellmark'

# Runs a Windows program with its output going into a file, never a pipe: a
# Wine service it starts would inherit a pipe and hold it open for minutes.
# Prints the output without carriage returns; the program's exit status.
# Its output is read by these steps: Wine's programs speak English here
# (the C locale), whatever the machine's language.
wine_output() {
  local status=0
  LC_ALL=C "$WINE64" "$@" </dev/null >"$WORK/wine-output.txt" 2>/dev/null || status=$?
  tr -d '\r' < "$WORK/wine-output.txt"
  return "$status"
}

# A Windows folder of the prefix as a Linux path: %NAME% as this user sees it.
wine_folder() {
  local windows
  windows="$(wine_output cmd /c echo "%$1%")"
  wine_output winepath -u "$windows" | sed 's|/$||'
}

# The value NAME of the uninstall entry, or nothing (and status 1).
uninstall_value() {
  local entry
  entry="$(wine_output reg query "$UNINSTALL_KEY" /v "$1")" || return 1
  sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<< "$entry" | grep .
}
uninstall_entry_gone() { ! wine_output reg query "$UNINSTALL_KEY" >/dev/null; }

# Every file below the folder $1, relative to it, sorted.
files_below() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

install_with_setup() {
  LOCALAPPDATA_DIR="$(wine_folder LOCALAPPDATA)"
  APPDATA_DIR="$(wine_folder APPDATA)"
  [ -d "$LOCALAPPDATA_DIR" ] && [ -d "$APPDATA_DIR" ] \
    || fail "no user folders in the prefix: '$LOCALAPPDATA_DIR', '$APPDATA_DIR'"
  APP="$LOCALAPPDATA_DIR/Programs/Quellmark"
  WORKFOLDER="$LOCALAPPDATA_DIR/Quellmark"
  SHORTCUT="$APPDATA_DIR/Microsoft/Windows/Start Menu/Programs/Quellmark.lnk"
  touch "$WORK/before-install"

  local started
  started=$(now_ms)
  "$WINE64" "$SETUP" /S </dev/null >"$ARTIFACTS/setup-output.txt" 2>&1 || fail "the setup ended with exit code $?"
  timing setup $(( $(now_ms) - started ))

  # The program with what it needs, as in the zip, but for the marker.
  local file
  for file in quellmark.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
              styles/qwindowsvistastyle.dll Readme-EN.txt Readme-RU.txt Readme-PT_BR.txt Readme-ES.txt \
              licenses/Quellmark.txt uninstall.exe; do
    [ -s "$APP/$file" ] || fail "the setup did not install $file into $APP"
  done
  [ -e "$APP/quellmark-portable.txt" ] && fail "the setup installed the portable marker"
  [ -e "$APP/l2encdec.exe" ] && fail "the setup installed an l2encdec.exe"
  [ -e "$WORKFOLDER" ] && fail "the setup made the player's data folder"
  files_below "$APP" > "$ARTIFACTS/installed-files.txt"

  [ -s "$SHORTCUT" ] || fail "no Start-menu shortcut $SHORTCUT"
  # A shell link keeps its target's path in the ANSI or UTF-16 form.
  { LC_ALL=C grep -aqi 'quellmark.exe' "$SHORTCUT" \
    || iconv -f UTF-16LE -t UTF-8 "$SHORTCUT" 2>/dev/null | grep -aqi 'Programs\\Quellmark\\quellmark.exe'; } \
    || fail "the Start-menu shortcut does not start quellmark.exe"

  local version
  version="$(sed -n 's/^project(Quellmark VERSION \([0-9.]*\).*/\1/p' "$REPO/CMakeLists.txt")"
  wine_output reg query "$UNINSTALL_KEY" > "$ARTIFACTS/uninstall-key.txt" \
    || fail "no uninstall entry $UNINSTALL_KEY"
  [ "$(uninstall_value DisplayName)" = Quellmark ] || fail "DisplayName: '$(uninstall_value DisplayName)'"
  [ "$(uninstall_value DisplayVersion)" = "$version" ] || fail "DisplayVersion: '$(uninstall_value DisplayVersion)', not $version"
  [ -n "$(uninstall_value Publisher)" ] || fail "no Publisher in the uninstall entry"
  local location
  location="$(uninstall_value InstallLocation)"
  [ "$(wine_output winepath -u "$location" | sed 's|/$||')" = "$APP" ] \
    || fail "InstallLocation $location is not $APP"
  APP_EXE="$location\\quellmark.exe"
  [ "$(uninstall_value UninstallString)" = "\"$location\\uninstall.exe\"" ] \
    || fail "UninstallString: '$(uninstall_value UninstallString)'"
  [ "$(uninstall_value DisplayIcon)" = "$location\\quellmark.exe,0" ] \
    || fail "DisplayIcon: '$(uninstall_value DisplayIcon)'"
}

install_again() {
  local before
  before="$(files_below "$WORKFOLDER")"
  [ -n "$before" ] || fail "the player's data folder is empty before the second install"
  "$WINE64" "$SETUP" /S </dev/null >>"$ARTIFACTS/setup-output.txt" 2>&1 || fail "the second setup ended with exit code $?"
  [ "$(files_below "$APP")" = "$(cat "$ARTIFACTS/installed-files.txt")" ] \
    || fail "installed over itself, the program's folder holds other files: $(diff <(files_below "$APP") "$ARTIFACTS/installed-files.txt")"
  [ "$(files_below "$WORKFOLDER")" = "$before" ] || fail "the second install changed the player's data folder"
  [ "$(uninstall_value DisplayName)" = Quellmark ] || fail "the second install left no uninstall entry"
}

uninstall_and_check() {
  local data settings started
  data="$(files_below "$WORKFOLDER")"
  settings="$(files_below "$APPDATA_DIR/Quellmark")"
  started=$(now_ms)
  # The uninstaller runs a copy of itself from the temporary folder and
  # returns at once; the folder it empties tells when it is done.
  "$WINE64" "$APP/uninstall.exe" /S </dev/null >"$ARTIFACTS/uninstall-output.txt" 2>&1 || fail "the uninstaller ended with exit code $?"
  wait_for 60 "the uninstaller to remove $APP" test ! -e "$APP"
  timing uninstall $(( $(now_ms) - started ))
  [ -e "$SHORTCUT" ] && fail "the Start-menu shortcut is left"
  uninstall_entry_gone || fail "the uninstall entry is left: $(wine_output reg query "$UNINSTALL_KEY")"
  [ "$(files_below "$WORKFOLDER")" = "$data" ] || fail "the uninstaller changed the player's data folder"
  [ "$(files_below "$APPDATA_DIR/Quellmark")" = "$settings" ] || fail "the uninstaller changed the player's settings"
  # Nothing else of the program's anywhere in the prefix's drive C: every
  # file made since the install is the player's, or Wine's own.
  (cd "$WINEPREFIX/drive_c" && find . -type f -newer "$WORK/before-install" | sed 's|^\./||' \
     | { grep -v -e '/AppData/Local/Quellmark/' -e '/AppData/Roaming/Quellmark/' -e '/Temp/' -e '^windows/' || true; } \
     | LC_ALL=C sort) > "$ARTIFACTS/left-after-uninstall.txt"
  [ -s "$ARTIFACTS/left-after-uninstall.txt" ] \
    && fail "left after the uninstall: $(head -n 5 "$ARTIFACTS/left-after-uninstall.txt" | tr '\n' ' ')"
  return 0
}
