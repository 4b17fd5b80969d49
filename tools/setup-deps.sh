#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian/Ubuntu packages Quellmark needs to build, run and test,
# and to build and check its Debian package. Does nothing when they are all
# present already. One package a line, so that additions merge cleanly.
set -euo pipefail

PACKAGES=(
  build-essential
  cmake
  pkg-config
  git
  qt6-base-dev
  qt6-base-dev-tools
  # Qt Linguist's lupdate and lrelease, and CMake's Qt6LinguistTools
  # (qt_add_translations) for the translations.
  qt6-l10n-tools
  qt6-tools-dev
  qt6-tools-dev-tools
  qt6-translations-l10n
  libjpeg-dev
  # The codec: libgcrypt for its block arithmetic, zlib for its stream;
  # python3 runs the codec tests' oracle.
  libgcrypt20-dev
  zlib1g-dev
  python3
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  fonts-liberation
  xvfb
  xauth
  xdotool
  x11-utils
  imagemagick
  binutils-mingw-w64-x86-64
  # The codec double built for Windows, run through real wine in the tests.
  g++-mingw-w64-x86-64-posix
  g++-mingw-w64-i686-posix
  wine
  wine64
  fonts-wine
  # The fuzz target: clang and its libFuzzer runtime. libclang-rt-dev is the
  # release's default runtime, the one that goes with its default clang, so
  # no clang version is named here.
  clang
  libclang-rt-dev
  # tools/check-format.sh, which tools/test.sh runs first.
  clang-format
  util-linux
  # The Debian package: dpkg-buildpackage (dpkg-dev) with debhelper, whose
  # CMake build system debian/rules uses (dh-cmake, for CTest/CPack-driven
  # packaging, is not needed), and lintian to check it.
  dpkg-dev
  debhelper
  lintian
)

# shellcheck source=install-packages.sh
source "$(dirname "$0")/install-packages.sh"
InstallPackages setup-deps 0 "${PACKAGES[@]}"
