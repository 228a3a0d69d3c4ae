#!/usr/bin/env bash
# Installs the Debian 12 packages the suite needs to build, run and test.
# Quick when everything is already there: apt is only called for what is missing.
set -euo pipefail

paquets=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev qt6-translations-l10n
  libgl-dev
  libsqlite3-dev sqlite3 wfrench
  libespeak-ng-dev espeak-ng-data libpulse-dev
  libgtest-dev googletest
  xvfb xauth x11-utils xclip imagemagick libxcb1-dev libxcb-xtest0-dev openbox icewm
  fonts-liberation2 fonts-comic-neue fonts-noto-color-emoji fontconfig libfontconfig-dev
  poppler-utils sox pulseaudio pulseaudio-utils
  dbus-daemon
)

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done

if [ ${#manquants[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
echo "Installation de : ${manquants[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq --no-install-recommends "${manquants[@]}"
