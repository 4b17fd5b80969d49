#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the Windows build needs: the mingw-w64 compilers (posix
# thread flavour, 64-bit for the program and 32-bit for the codec test
# double), windres, libgcrypt and zlib for Windows (the codec), Wine for the
# tests, zip, and dpkg-dev with deb-src
# entries so that `apt-get source` can fetch Qt's and libjpeg's sources.
# Does nothing when all of it is present already.
set -euo pipefail

PACKAGES=(
  g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-x86-64-posix
  binutils-mingw-w64-x86-64
  g++-mingw-w64-i686-posix
  gcc-mingw-w64-i686-posix
  binutils-mingw-w64-i686
  # The own codec's libraries for Windows.
  libgcrypt-mingw-w64-dev
  libgpg-error-mingw-w64-dev
  libz-mingw-w64-dev
  wine
  wine64
  fonts-wine
  zip
  # The installer: makensis, with its 64-bit stubs.
  nsis
  dpkg-dev
  ninja-build
  cmake
  qt6-base-dev
  qt6-base-dev-tools
  qt6-translations-l10n
  libgtest-dev
  xvfb
  xauth
  xdotool
  x11-utils
  imagemagick
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Source packages come from the same archive once deb-src is listed next to
# deb. Debian 12 and current Ubuntu keep their archive in deb822 files.
need_update=0
if ! apt-cache showsrc qt6-base >/dev/null 2>&1 || [ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]; then
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    if grep -q '^Types: deb$' "$f"; then
      echo "setup-windows-deps: adding deb-src to $f"
      $SUDO sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
      need_update=1
    fi
  done
  if [ "$need_update" = 0 ] && [ -f /etc/apt/sources.list ]; then
    # One-line format: list each deb line again as deb-src.
    if grep -q '^deb ' /etc/apt/sources.list && ! grep -q '^deb-src ' /etc/apt/sources.list; then
      echo "setup-windows-deps: adding deb-src lines to /etc/apt/sources.list"
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee -a /etc/apt/sources.list >/dev/null
      need_update=1
    fi
  fi
fi

# shellcheck source=../install-packages.sh
source "$(dirname "$0")/../install-packages.sh"
InstallPackages setup-windows-deps "$need_update" "${PACKAGES[@]}"
