# SPDX-License-Identifier: GPL-3.0-or-later
# The install step that tools/setup-deps.sh and
# tools/windows/setup-windows-deps.sh share. Sourced, not run.
#
#   InstallPackages LABEL FORCE_UPDATE PACKAGE...
#
# Installs those of the Debian/Ubuntu packages that are not installed yet,
# with sudo when not run as root. The package lists are updated first
# whenever something is to be installed, or when FORCE_UPDATE is 1 (the
# caller changed the apt sources). LABEL starts every line printed. Does
# nothing, and says so, when all are present and no update is asked for.

# Prints the packages that dpkg does not know as installed, one a line.
MissingPackages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

InstallPackages() {
  local label="$1" force_update="$2"
  shift 2
  local missing=()
  mapfile -t missing < <(MissingPackages "$@")
  if [ ${#missing[@]} -eq 0 ] && [ "$force_update" != 1 ]; then
    echo "$label: all packages present"
    return 0
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$label: installing ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
  echo "$label: done"
}
