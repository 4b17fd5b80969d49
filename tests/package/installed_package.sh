#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package on this machine, as a player gets it:
#
#   installed_package.sh PACKAGE.deb ARTIFACTS_FOLDER
#
#  1. installs the package with apt (root, or sudo) and checks that its
#     program, menu entry, icons, manual pages and documents are in place;
#  2. runs the player session against the installed program
#     (tests/e2e/player_session_installed.sh: started from the menu entry's
#     Exec line, its work folder in a throw-away home, its own codec at work
#     with no l2encdec.exe anywhere);
#  3. checks that nothing was written under /usr meanwhile: dpkg --verify
#     compares the package's files with their checksums, and find lists
#     anything under /usr made or changed since the session started;
#  4. purges the package and checks that dpkg no longer knows it as
#     installed and that none of its files is left (a folder that another
#     package also owns may stay).
# A quellmark package installed before is purged first, and the package is
# purged whenever the test stops early. Screenshots and listings go into
# ARTIFACTS_FOLDER.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 PACKAGE.deb ARTIFACTS_FOLDER" >&2
  exit 2
fi
PACKAGE="$(readlink -f "$1")"
ARTIFACTS="$(mkdir -p "$2" && cd "$2" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
apt_get() { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' quellmark 2>/dev/null)" = installed ]; }

[ -f "$PACKAGE" ] || fail "no package $PACKAGE (bash tools/build-deb.sh makes it)"
SCRATCH="$(mktemp -d)"
finish() {
  if installed; then apt_get purge quellmark >/dev/null 2>&1 || true; fi
  rm -rf "$SCRATCH"
}
trap finish EXIT

if installed; then
  echo "installed_package: purging the quellmark package installed before"
  apt_get purge quellmark >/dev/null
fi

# --- 1. Install ---------------------------------------------------------------
echo "installed_package: installing $(basename "$PACKAGE") with apt"
apt_get install "$PACKAGE" >/dev/null
installed || fail "apt did not install the package"
[ "$(dpkg-query -W -f='${Version}' quellmark)" = "$(dpkg-deb -f "$PACKAGE" Version)" ] \
  || fail "the installed version is not the package's"
dpkg -L quellmark | LC_ALL=C sort > "$ARTIFACTS/package-files.txt"
# A manual page in each language that has one in the source tree
# (resources/linux/quellmark.<code>.1.in), as the install rule lays them out.
man_pages=(/usr/share/man/man1/quellmark.1.gz)
for page in "$HERE"/../../resources/linux/quellmark.*.1.in; do
  [ -f "$page" ] || continue
  code="${page##*/quellmark.}"
  code="${code%.1.in}"
  man_pages+=("/usr/share/man/$code/man1/quellmark.1.gz")
done
[ ${#man_pages[@]} -gt 1 ] || fail "no translated manual page found in $HERE/../../resources/linux"
for expected in /usr/bin/quellmark /usr/share/applications/quellmark.desktop \
                /usr/share/icons/hicolor/16x16/apps/quellmark.png /usr/share/icons/hicolor/128x128/apps/quellmark.png \
                "${man_pages[@]}" \
                /usr/share/doc/quellmark/README.md \
                /usr/share/doc/quellmark/Readme-EN.txt /usr/share/doc/quellmark/Readme-RU.txt \
                /usr/share/doc/quellmark/Readme-PT_BR.txt /usr/share/doc/quellmark/Readme-ES.txt \
                /usr/share/doc/quellmark/copyright /usr/share/doc/quellmark/changelog.gz; do
  grep -qxF "$expected" "$ARTIFACTS/package-files.txt" || fail "the package does not carry $expected"
  [ -s "$expected" ] || fail "$expected is not installed"
done
[ -x /usr/bin/quellmark ] || fail "/usr/bin/quellmark is not executable"
if grep -qi l2encdec "$ARTIFACTS/package-files.txt"; then
  fail "the package carries a codec tool: $(grep -i l2encdec "$ARTIFACTS/package-files.txt")"
fi

# --- 2. The player session ------------------------------------------------------
touch "$SCRATCH/session-start"
session=0
bash "$HERE/../e2e/player_session_installed.sh" "$ARTIFACTS" || session=$?

# --- 3. Nothing written under /usr ----------------------------------------------
if ! $SUDO dpkg --verify quellmark > "$ARTIFACTS/dpkg-verify.txt" || [ -s "$ARTIFACTS/dpkg-verify.txt" ]; then
  cat "$ARTIFACTS/dpkg-verify.txt" >&2
  fail "files of the package changed while it ran"
fi
find /usr -xdev \( -newer "$SCRATCH/session-start" -o -cnewer "$SCRATCH/session-start" \) -print \
  > "$ARTIFACTS/usr-changed.txt" 2>/dev/null || true
if [ -s "$ARTIFACTS/usr-changed.txt" ]; then
  head -n 20 "$ARTIFACTS/usr-changed.txt" >&2
  fail "something under /usr was made or changed while the program ran"
fi
[ "$session" = 0 ] || fail "the player session failed (exit code $session)"

# --- 4. Purge -------------------------------------------------------------------
echo "installed_package: purging the package"
apt_get purge quellmark >/dev/null
if installed || dpkg-query -W -f='${db:Status-Status}' quellmark 2>/dev/null | grep -qv '^not-installed$'; then
  fail "dpkg still knows quellmark: $(dpkg-query -W -f='${db:Status-Status}' quellmark 2>&1)"
fi
left=()
while IFS= read -r path; do
  [ "$path" = /. ] && continue   # dpkg lists the root as "/."
  [ -e "$path" ] || [ -L "$path" ] || continue
  # A folder other packages also put files into stays.
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
    continue
  fi
  left+=("$path")
done < "$ARTIFACTS/package-files.txt"
[ ${#left[@]} -eq 0 ] || fail "left after the purge: ${left[*]}"

echo "PASS: installed with apt, the player session ran on /usr/bin/quellmark, nothing under /usr changed, purged without a trace"
