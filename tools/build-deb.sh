#!/usr/bin/env bash
# Builds the Debian package of Quellmark:
#   build-deb/quellmark_<version>_<arch>.deb
# from a Release build with the installed layout (QUELLMARK_PORTABLE=OFF:
# /usr/bin/quellmark, working files in the player's data folder), the menu
# entry, the icons, the README and the player's guide, the copyright file
# and the changelog (tools/deb/). The version is the one of CMake's
# project(VERSION ...), and tools/deb/changelog must have an entry for it.
# Depends is computed from the program by dpkg-shlibdeps; then lintian
# checks the package (warnings left on purpose: docs/packaging.md).
#   QUELLMARK_DEB_JOBS=N   parallel compile jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
REPO="$PWD"
OUT="$REPO/build-deb"
BUILD="$OUT/build"
ROOT="$OUT/root"
JOBS="${QUELLMARK_DEB_JOBS:-2}"
umask 022   # files 0644, folders and the program 0755, whatever the caller's umask
started=$(date +%s)

VERSION="$(sed -n 's/^project(Quellmark VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
if [ -z "$VERSION" ]; then
  echo "build-deb: no version in the project() line of CMakeLists.txt" >&2
  exit 1
fi
CHANGELOG_VERSION="$(dpkg-parsechangelog -l tools/deb/changelog -S Version)"
if [ "$CHANGELOG_VERSION" != "$VERSION" ]; then
  echo "build-deb: tools/deb/changelog starts with $CHANGELOG_VERSION, the project is $VERSION: add an entry" >&2
  exit 1
fi
MAINTAINER="$(dpkg-parsechangelog -l tools/deb/changelog -S Maintainer)"
ARCH="$(dpkg --print-architecture)"
PACKAGE="$OUT/quellmark_${VERSION}_${ARCH}.deb"

echo "== Quellmark $VERSION, installed layout"
# Debian's hardening flags (stack protector, fortified functions, read-only
# relocations bound at start) and its -O2, as its own packages are built.
# So that the build costs CI little (a third of the time): no debug
# information, which would only be stripped again, and a unity build (each
# library's sources compiled as one). Two files whose unnamed namespaces
# define the same name fail to compile here: rename one of them.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
export DEB_CFLAGS_MAINT_STRIP="-g" DEB_CXXFLAGS_MAINT_STRIP="-g"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-DNDEBUG" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DQUELLMARK_PORTABLE=OFF -DQUELLMARK_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target quellmark --parallel "$JOBS"

echo "== package tree"
rm -rf "$ROOT"
DESTDIR="$ROOT" cmake --install "$BUILD" --strip >/dev/null
# As Debian's own packages are stripped: no compiler notes either.
strip --remove-section=.comment --remove-section=.note "$ROOT/usr/bin/quellmark"
find "$ROOT/usr/share/man" -type f -name '*.1' -exec gzip -9n {} +
DOC="$ROOT/usr/share/doc/quellmark"
install -m 0644 tools/deb/copyright "$DOC/copyright"
gzip -9n < tools/deb/changelog > "$DOC/changelog.gz"
chmod 0644 "$DOC/changelog.gz"

# Depends: the libraries the program links, as dpkg-shlibdeps finds them in
# the installed packages' symbols files. It wants a debian/control to read,
# which is all a scratch folder needs, and takes the folder holding DEBIAN/
# for the package's root.
mkdir -p "$ROOT/DEBIAN"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
mkdir -p "$SCRATCH/debian"
printf 'Source: quellmark\n\nPackage: quellmark\nArchitecture: any\n' > "$SCRATCH/debian/control"
DEPENDS="$(cd "$SCRATCH" && dpkg-shlibdeps -O "$ROOT/usr/bin/quellmark" | sed -n 's/^shlibs:Depends=//p')"
if [ -z "$DEPENDS" ]; then
  echo "build-deb: dpkg-shlibdeps found no dependencies for the program" >&2
  exit 1
fi

INSTALLED_SIZE="$(du -sk --exclude=DEBIAN "$ROOT" | cut -f1)"
sed -e "s|@VERSION@|$VERSION|" -e "s|@ARCH@|$ARCH|" -e "s|@MAINTAINER@|$MAINTAINER|" \
    -e "s|@INSTALLED_SIZE@|$INSTALLED_SIZE|" -e "s|@DEPENDS@|$DEPENDS|" \
    tools/deb/control.in > "$ROOT/DEBIAN/control"
(cd "$ROOT" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) > "$ROOT/DEBIAN/md5sums"

rm -f "$OUT"/quellmark_*.deb
dpkg-deb --root-owner-group --build "$ROOT" "$PACKAGE" >/dev/null
echo "build-deb: $(basename "$PACKAGE"), depends on: $DEPENDS"

echo "== lintian"
# Any error or warning fails the build (docs/packaging.md). lintian asks not
# to be run as root: as root, it runs as user nobody on a copy of the
# package in a folder of its own.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
  cp "$PACKAGE" "$SCRATCH/"
  chmod 0755 "$SCRATCH"
  setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp \
    lintian --fail-on error,warning --display-info "$SCRATCH/$(basename "$PACKAGE")"
else
  lintian --fail-on error,warning --display-info "$PACKAGE"
fi

echo "build-deb: done in $(( $(date +%s) - started )) s: $PACKAGE"
