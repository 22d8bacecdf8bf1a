#!/usr/bin/env bash
# Installs every Debian package Decant needs to build, run and test. Safe to run again: it only
# asks apt for what is missing. Works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev libasound2-dev libpng-dev
  libsdl2-ttf-dev libfribidi-dev libfontconfig-dev fonts-noto-core fonts-noto-cjk
  libsqlite3-dev
  libzip-dev
  libcurl4-openssl-dev libssl-dev
  nlohmann-json3-dev libfmt-dev libutfcpp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  appstream
  nginx-light
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
