#!/usr/bin/env bash
# Cross-builds libjpeg-turbo and Qt (Core, Gui, Widgets, the windows
# platform plugin and the windowsvista style) for 64-bit Windows from
# Debian's source packages and installs both into one prefix.
#   build-libs.sh <work folder> <install prefix>
# The work folder receives the sources and build trees. Called by
# libs-cache.sh, which hashes this file: any change here rebuilds the cache.
set -euo pipefail
WORK="$1"
PREFIX="$2"
REPO="$(cd "$(dirname "$0")/../.." && pwd)"
TOOLCHAIN="$REPO/cmake/mingw-w64-x86_64.cmake"
JOBS="${QUELLMARK_WINDOWS_JOBS:-2}"

mkdir -p "$WORK/src" "$PREFIX"
cd "$WORK/src"
apt-get source -qq qt6-base libjpeg-turbo >/dev/null 2>&1
QT_SRC="$(echo "$WORK"/src/qt6-base-*/)"
JPEG_SRC="$(echo "$WORK"/src/libjpeg-turbo-*/)"

# Three parts of Qt's tree that its build compiles whatever the features
# say, and that nothing of ours on Windows loads or calls: the minimal
# platform plugin, the framebuffer and device-discovery helpers of the Linux
# platform plugins, and HarfBuzz's font subsetter (Qt itself never calls
# it). Each edit must find its line, so a new Qt source that moved one
# stops the build here rather than quietly compiling it again.
leave_out() { # file, sed expression deleting its lines
  local before
  before="$(cksum < "$1")"
  sed -i "$2" "$1"
  if [ "$(cksum < "$1")" = "$before" ]; then
    echo "build-libs: nothing to leave out in $1: the Qt source changed" >&2
    exit 1
  fi
}
leave_out "$QT_SRC/src/plugins/platforms/CMakeLists.txt" '/add_subdirectory(minimal)/d'
leave_out "$QT_SRC/src/platformsupport/CMakeLists.txt" '/add_subdirectory(\(devicediscovery\|fbconvenience\))/d'
leave_out "$QT_SRC/src/3rdparty/harfbuzz-ng/CMakeLists.txt" '/src\/hb-subset[-a-z0-9]*\.cc/d'

echo "build-libs: libjpeg-turbo"
# No nasm here, so no SIMD; the program decodes one 800x535 picture.
cmake -S "$JPEG_SRC" -B "$WORK/jpeg" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
  -DENABLE_SHARED=ON -DENABLE_STATIC=OFF >/dev/null
nice -n 10 cmake --build "$WORK/jpeg" --parallel "$JOBS" >/dev/null
cmake --install "$WORK/jpeg" >/dev/null

echo "build-libs: qtbase configure"
# Only what the program and its tests use. Notes on the less obvious ones:
#  INPUT_opengl=no    FEATURE_opengl=OFF alone leaves dynamic OpenGL on.
#  directwrite3 OFF   with direct2d off, Qt 6.4's windows plugin still
#                     refers to the DirectWrite font database and fails to
#                     link; the GDI font database is used either way.
#  tabletevent OFF    Debian's repack dropped the wintab sources.
#  androiddeployqt    Debian's cross-build patch turns it on.
#  system_* OFF       the bundled zlib, png, freetype... are built for Windows.
#  testlib OFF        the Windows tests use GoogleTest only.
#  the rest of the     each of these is a part of Qt the program never
#  FEATURE_*=OFF      uses: other widgets and dialogs, the graphics view,
#                     style sheets, PDF, Markdown and ODF text, animated
#                     images, undo stacks, the FreeType font engine (the
#                     windows plugin draws text with GDI), MIME types,
#                     other calendars, shared memory. Left out, they are
#                     about 120 of Qt's 850 objects that CI no longer
#                     compiles. (The input dialog stays: the windowsvista
#                     style includes its header; so do XML streams: the
#                     tests read the program's manifest with them.)
#  -O1                Qt's own choice is -O3 for Core and Gui, -O2 elsewhere;
#                     -O1 compiles faster, which counts when CI must build
#                     this, and a settings editor's window does not feel it.
#                     QT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS keeps Qt from
#                     replacing the flags given here.
cmake -S "$QT_SRC" -B "$WORK/qt" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON \
  -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
  -DFEATURE_testlib=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
  -DFEATURE_androiddeployqt=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF \
  -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF -DFEATURE_lcdnumber=OFF \
  -DFEATURE_splashscreen=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_textbrowser=OFF \
  -DFEATURE_columnview=OFF -DFEATURE_toolbox=OFF -DFEATURE_fontcombobox=OFF \
  -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_datawidgetmapper=OFF \
  -DFEATURE_systemtrayicon=OFF -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF \
  -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_wizard=OFF \
  -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF \
  -DFEATURE_undoview=OFF -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF \
  -DFEATURE_style_stylesheet=OFF -DFEATURE_pdf=OFF -DFEATURE_movie=OFF \
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
  -DFEATURE_freetype=OFF -DFEATURE_mimetype=OFF \
  -DFEATURE_hijricalendar=OFF -DFEATURE_islamiccivilcalendar=OFF -DFEATURE_jalalicalendar=OFF \
  -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF \
  > "$WORK/qt-configure.log"

echo "build-libs: qtbase build (-j$JOBS, about 20 minutes on two cores)"
nice -n 10 cmake --build "$WORK/qt" --parallel "$JOBS" > "$WORK/qt-build.log"
cmake --install "$WORK/qt" > /dev/null
echo "build-libs: done"
