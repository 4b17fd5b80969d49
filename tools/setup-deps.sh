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
  # The desktop entry's check (desktop-file-validate).
  desktop-file-utils
  # The end-to-end sessions: each runs in English and in Russian, in the
  # locales below; xclip reads the text a message box copies.
  locales
  xclip
  # tools/soak.sh keeps both cores busy with it while the sessions run.
  stress-ng
)

# shellcheck source=install-packages.sh
source "$(dirname "$0")/install-packages.sh"
InstallPackages setup-deps 0 "${PACKAGES[@]}"

# The locales the tests run the program in. A new machine has only C and
# POSIX; without the locale LANG names, xdotool cannot read a window's title
# that holds Cyrillic letters. Each is uncommented (or added) in
# /etc/locale.gen and made once; nothing is done when all are there.
LOCALES=(en_US.UTF-8 ru_RU.UTF-8 pt_BR.UTF-8 es_ES.UTF-8)
# locale -a spells them en_US.utf8.
HasLocale() { locale -a 2>/dev/null | grep -qixF "${1/.UTF-8/.utf8}"; }
missing_locales=()
for name in "${LOCALES[@]}"; do
  HasLocale "$name" || missing_locales+=("$name")
done
if [ ${#missing_locales[@]} -eq 0 ]; then
  echo "setup-deps: locales present"
else
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "setup-deps: generating the locales ${missing_locales[*]}"
  for name in "${missing_locales[@]}"; do
    line="$name UTF-8"
    if grep -qE "^# *${line//./\\.}\$" /etc/locale.gen 2>/dev/null; then
      $sudo sed -i -E "s/^# *(${line//./\\.})\$/\\1/" /etc/locale.gen
    elif ! grep -qxF "$line" /etc/locale.gen 2>/dev/null; then
      echo "$line" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  # Debian's locale-gen makes what /etc/locale.gen lists (keeping the ones
  # made before); Ubuntu's takes the names.
  $sudo locale-gen --keep-existing >/dev/null
  for name in "${missing_locales[@]}"; do
    HasLocale "$name" || $sudo locale-gen "$name" >/dev/null
    HasLocale "$name" || { echo "setup-deps: could not generate the locale $name" >&2; exit 1; }
  done
  echo "setup-deps: locales done"
fi
