#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the path of a prefix holding Qt and libjpeg-turbo built for 64-bit
# Windows, building it first when no complete one exists for the current
# inputs. The prefix lives outside the clone so that every clone and CI run
# on this machine shares it:
#   $QUELLMARK_WINDOWS_CACHE, or /var/cache/quellmark/windows-<inputs hash>
# The inputs are build-libs.sh, the toolchain file, the source packages apt
# would fetch and the cross compiler's version. A build goes into a
# temporary folder that is renamed into place only when it is complete, so an
# interrupted build never looks like a finished one. A lock keeps two runs
# from building the same cache at once.
# Progress goes to stderr; stdout carries only the prefix path.
set -euo pipefail
REPO="$(cd "$(dirname "$0")/../.." && pwd)"

# The readings are taken in the C locale: in another language a program's
# words would change the key, and the key would no longer find the cache.
inputs() {
  sha256sum "$REPO/tools/windows/build-libs.sh" "$REPO/cmake/mingw-w64-x86_64.cmake" | cut -d' ' -f1
  # File names, sizes and checksums of the source packages (not the mirror).
  LC_ALL=C apt-get source --print-uris qt6-base libjpeg-turbo 2>/dev/null | awk '/^'"'"'/ {print $2, $3, $4}'
  LC_ALL=C x86_64-w64-mingw32-g++-posix --version | head -1
  dpkg-query -W -f='${Version}\n' qt6-base-dev-tools
}
HASH="$(inputs | sha256sum | cut -c1-16)"

if [ -n "${QUELLMARK_WINDOWS_CACHE:-}" ]; then
  CACHE="$QUELLMARK_WINDOWS_CACHE"
elif [ -w /var/cache ] || [ -w /var/cache/quellmark ]; then
  CACHE="/var/cache/quellmark/windows-$HASH"
else
  CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/quellmark/windows-$HASH"
fi
STAMP="inputs.sha"
mkdir -p "$(dirname "$CACHE")"

is_complete() { [ -f "$CACHE/$STAMP" ] && [ "$(cat "$CACHE/$STAMP")" = "$HASH" ]; }

exec 9>"$CACHE.lock"
flock 9
if is_complete; then
  echo "libs-cache: using $CACHE" >&2
  echo "$CACHE"
  exit 0
fi

echo "libs-cache: building Qt and libjpeg-turbo for Windows into $CACHE" >&2
TMP="$CACHE.tmp.$$"
WORK="$CACHE.work.$$"
rm -rf "$TMP" "$WORK"
trap 'rm -rf "$TMP" "$WORK"' EXIT
start=$(date +%s)
bash "$REPO/tools/windows/build-libs.sh" "$WORK" "$TMP" >&2
echo "$HASH" > "$TMP/$STAMP"
rm -rf "$CACHE"
mv "$TMP" "$CACHE"
echo "libs-cache: built in $(( $(date +%s) - start )) s" >&2
echo "$CACHE"
