# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer of Quellmark, for NSIS 3 (makensis); made by
# tools/windows/make-installer.sh, which defines:
#   VERSION   the program's version, four numbers (project(VERSION) of CMake)
#   SOURCE    the folder to install: the portable folder without its marker
#   FILES     an include file of what SOURCE holds, for the uninstaller
#   OUTFILE   the setup program to write
#   ICON      the program's icon (resources/quellmark.ico)
#
# For the player alone, without an administrator (RequestExecutionLevel
# user): the program goes into %LOCALAPPDATA%\Programs\Quellmark, a Start
# menu entry into the player's Start menu, the uninstaller into the player's
# list of installed programs (HKCU). The installed program carries no
# portable marker, so it keeps its working files in the player's data folder,
# %LOCALAPPDATA%\Quellmark, which neither an upgrade nor the uninstaller
# touches. An installer run over an earlier version upgrades it in place: the
# earlier version's own uninstaller removes its files first (keeping the
# data folder), then the new files are installed.
# Silent: setup.exe /S (and /D=folder, last, for another folder);
# uninstall.exe /S.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Quellmark"
!define PUBLISHER "Tervane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quellmark"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
# An installed copy is upgraded where it is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${PUBLISHER}; GNU GPL 3.0 or later"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quellmark.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
# The pages speak the player's Windows language where it is one the program
# speaks, and English otherwise (the first language named is the default),
# as the program does: Windows' language is matched exactly, else by its
# language alone, so any Portuguese gets Brazilian Portuguese and any
# Spanish Spanish.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Spanish"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Quellmark"
  # An earlier version here: its own uninstaller, run in place (_?=), takes
  # its files away and leaves the data folder; then it goes too.
  IfFileExists "$INSTDIR\uninstall.exe" 0 fresh
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    Delete "$INSTDIR\uninstall.exe"
  fresh:

  SetOutPath "$INSTDIR"
  File /r "${SOURCE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quellmark.exe" "" "$INSTDIR\quellmark.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quellmark.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

# Exactly what the installer put there, no more: a file the player added to
# the folder stays, and so does the folder then. The player's data folder
# (%LOCALAPPDATA%\Quellmark) and settings (%APPDATA%\Quellmark) are never
# touched.
Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
