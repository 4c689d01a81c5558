#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages needed to build, run and test the trainer.
# Works as root or through sudo; does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6test6 libgl-dev libxcb1-dev
  # Qt Charts' CMake package looks for Qt OpenGL's, which its Debian package does not bring.
  qt6-charts-dev libqt6opengl6-dev
  # Qt's own dialogs and buttons in Russian (qtbase_ru.qm).
  qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  # The test of the committed sentences spells their Russian words with the Russian dictionary.
  libhunspell-dev hunspell-ru
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick libx11-dev libxdamage-dev libxtst-dev
  desktop-file-utils appstream dpkg-dev fakeroot librsvg2-bin lintian man-db
  python3 bc
  at-spi2-core dbus python3-gi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
