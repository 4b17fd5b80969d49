#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Quellmark with Debian's own tools
# (dpkg-buildpackage and debhelper, from debian/) and checks it with lintian:
#   build-deb/quellmark_<version>_<arch>.deb          the package
#   build-deb/quellmark-dbgsym_<version>_<arch>.deb   its debugging symbols
#   build-deb/quellmark_<version>_<arch>.changes, .buildinfo
# The folder above the repository is left alone (dpkg-buildpackage's own
# default would write there). The version is the one of CMake's
# project(VERSION ...): debian/changelog must start with an entry for it.
# A missing build dependency stops the build with dpkg-checkbuilddeps' list
# of what is missing (`apt-get build-dep ./` installs them).
#   QUELLMARK_DEB_DEBUG_SYMBOLS=0  no -g and no dbgsym package: the same
#                                  program in a third of the time (the test
#                                  run, which installs and runs the package
#                                  and never reads its symbols)
#   QUELLMARK_DEB_JOBS=N   parallel compile jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
REPO="$PWD"
OUT="$REPO/build-deb"
JOBS="${QUELLMARK_DEB_JOBS:-2}"
umask 022   # files 0644, folders and the program 0755, whatever the caller's umask
started=$(date +%s)

VERSION="$(sed -n 's/^project(Quellmark VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
if [ -z "$VERSION" ]; then
  echo "build-deb: no version in the project() line of CMakeLists.txt" >&2
  exit 1
fi
CHANGELOG_VERSION="$(dpkg-parsechangelog -S Version)"
if [ "$CHANGELOG_VERSION" != "$VERSION" ]; then
  echo "build-deb: debian/changelog starts with $CHANGELOG_VERSION, the project is $VERSION: add an entry (dch -v $VERSION)" >&2
  exit 1
fi
ARCH="$(dpkg --print-architecture)"
BASE="quellmark_${VERSION}_${ARCH}"
PACKAGE="$OUT/$BASE.deb"
CHANGES="$OUT/$BASE.changes"

mkdir -p "$OUT"
rm -f "$OUT"/quellmark*_*.deb "$OUT"/quellmark_*.changes "$OUT"/quellmark_*.buildinfo

echo "== Quellmark $VERSION: dpkg-buildpackage"
# debian/rules puts the packages into QUELLMARK_DEB_OUT; the .buildinfo and
# .changes are written there too and look for the packages there (-u).
export QUELLMARK_DEB_OUT="$OUT"
if [ "${QUELLMARK_DEB_DEBUG_SYMBOLS:-1}" = "0" ]; then
  export DEB_BUILD_OPTIONS="noddebs${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}"
  export DEB_CFLAGS_MAINT_STRIP="-g" DEB_CXXFLAGS_MAINT_STRIP="-g"
fi
dpkg-buildpackage -b -us -uc -j"$JOBS" \
  --buildinfo-file="$OUT/$BASE.buildinfo" --buildinfo-option=-u"$OUT" \
  --changes-file="$CHANGES" --changes-option=-u"$OUT" \
  --post-clean
[ -f "$PACKAGE" ] || { echo "build-deb: dpkg-buildpackage made no $PACKAGE" >&2; exit 1; }
echo "build-deb: $(basename "$PACKAGE"), depends on: $(dpkg-deb -f "$PACKAGE" Depends)"

echo "== lintian"
# Any error or warning fails the build (docs/packaging.md). lintian asks not
# to be run as root: as root, it runs as user nobody on a copy of the
# results in a folder of its own.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
  SCRATCH="$(mktemp -d)"
  trap 'rm -rf "$SCRATCH"' EXIT
  cp "$OUT"/quellmark*_"$VERSION"_"$ARCH".deb "$CHANGES" "$OUT/$BASE.buildinfo" "$SCRATCH/"
  chmod -R a+rX "$SCRATCH"
  setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp \
    lintian --fail-on error,warning --display-info "$SCRATCH/$(basename "$CHANGES")"
else
  lintian --fail-on error,warning --display-info "$CHANGES"
fi

echo "build-deb: done in $(( $(date +%s) - started )) s: $PACKAGE"
