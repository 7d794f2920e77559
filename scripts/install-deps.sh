#!/usr/bin/env bash
# Installs the Debian packages the project needs, and those named as arguments,
# when they are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev fonts-dejavu-core qt6-translations-l10n
  fonts-crosextra-carlito fonts-wine
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev libxml2-dev
  openssl ca-certificates python3-aiosmtpd
  xvfb xauth
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
