#!/usr/bin/env bash
# Installs the Debian packages Zeve builds and tests with. Safe to run again.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  nlohmann-json3-dev libssl-dev libboost-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libicu-dev
  fonts-dejavu-core fonts-comfortaa fonts-cantarell fonts-noto-cjk libfontconfig-dev xvfb xauth xdotool sox
  ngircd python3-websockets
  libsqlite3-dev
)

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
