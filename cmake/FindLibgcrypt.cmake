# SPDX-License-Identifier: GPL-3.0-or-later
# Finds libgcrypt (and libgpg-error, which its header includes) and defines
# the imported target Libgcrypt::Libgcrypt.
#
# Linux: Debian's libgcrypt20-dev. Windows cross build: Debian's
# libgcrypt-mingw-w64-dev and libgpg-error-mingw-w64-dev under
# /usr/x86_64-w64-mingw32, which the toolchain file makes a search root; the
# import libraries (.dll.a) are found there, so the program uses the DLLs
# libgcrypt-20.dll and libgpg-error-0.dll.
find_path(Libgcrypt_INCLUDE_DIR gcrypt.h)
find_library(Libgcrypt_LIBRARY NAMES gcrypt libgcrypt)
find_library(Libgcrypt_GPG_ERROR_LIBRARY NAMES gpg-error libgpg-error)

if(Libgcrypt_INCLUDE_DIR AND EXISTS "${Libgcrypt_INCLUDE_DIR}/gcrypt.h")
  file(STRINGS "${Libgcrypt_INCLUDE_DIR}/gcrypt.h" version_line REGEX "^#define GCRYPT_VERSION \"")
  string(REGEX REPLACE "^#define GCRYPT_VERSION \"([^\"]*)\".*" "\\1" Libgcrypt_VERSION "${version_line}")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Libgcrypt
  REQUIRED_VARS Libgcrypt_LIBRARY Libgcrypt_GPG_ERROR_LIBRARY Libgcrypt_INCLUDE_DIR
  VERSION_VAR Libgcrypt_VERSION)

if(Libgcrypt_FOUND AND NOT TARGET Libgcrypt::Libgcrypt)
  add_library(Libgcrypt::Libgcrypt UNKNOWN IMPORTED)
  set_target_properties(Libgcrypt::Libgcrypt PROPERTIES
    IMPORTED_LOCATION "${Libgcrypt_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${Libgcrypt_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${Libgcrypt_GPG_ERROR_LIBRARY}")
endif()
mark_as_advanced(Libgcrypt_INCLUDE_DIR Libgcrypt_LIBRARY Libgcrypt_GPG_ERROR_LIBRARY)
