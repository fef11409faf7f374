#!/usr/bin/env bash
# Installs the Debian packages Gearfront needs to build, test and run.
# Idempotent: only missing packages are installed. Runs as root or through sudo.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-dejavu-core fonts-noto-cjk xvfb xauth
  libbox2d-dev nlohmann-json3-dev libpugixml-dev libsqlite3-dev
  libcurl4-openssl-dev libssl-dev libzip-dev zipcmp zipmerge ziptool
  libstb-dev libcli11-dev libinih-dev libimgui-dev
  libcpp-httplib-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
