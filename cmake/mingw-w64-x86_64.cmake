# Cross-compiling for 64-bit Windows with Debian's mingw-w64 compilers.
# The -posix flavour is needed: Qt and the program use std::thread.
# Prefixes holding Windows libraries (the cross-built Qt and libjpeg) are
# given through CMAKE_PREFIX_PATH; they become search roots below so that
# find_package looks only at Windows libraries, never at the host's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(QUELLMARK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUELLMARK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUELLMARK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUELLMARK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUELLMARK_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
