#!/usr/bin/env bash
# Installs the Debian packages the build, tests and programs need; quick when all are there.
set -euo pipefail
packages=(
  cmake ninja-build ccache g++ pkg-config
  googletest libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev qt6-translations-l10n
  xvfb xauth
  libsqlite3-dev sqlite3
  libmspack-dev mscompress
  fonts-noto-cjk
  libboost-dev
  libmuparser-dev
  imagemagick
  python3 locales
  clang-14 clang-format-14 libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "deps: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
