#!/usr/bin/env bash
# Installs the Debian packages the build, tests and programs need; quick when all are there.
#   deps.sh            everything the checks need
#   deps.sh programs   only what building and running the programs needs (scripts/run.sh)
set -euo pipefail
programs=(
  cmake ninja-build ccache g++ pkg-config lld
  qt6-base-dev libgl-dev qt6-translations-l10n
  libsqlite3-dev libmspack-dev libsane-dev libsane1
  fonts-noto-cjk fonts-dejavu-core
)
packages=(
  "${programs[@]}"
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth libx11-6 libxtst6
  sqlite3 mscompress
  libboost-dev
  libcgal-dev
  libmuparser-dev
  imagemagick poppler-utils
  emf2svg librsvg2-bin libuemf-dev crudini libmagickwand-6.q16-dev
  python3 python3-numpy python3-ezdxf locales
  libosmesa6-dev libglu1-mesa-dev  # llvmpipe and its tessellator: the 3-D benchmarks' peers
  clang-14 clang-format-14 libclang-rt-14-dev
  tinyscheme  # the peer of the Lisp heap's benchmark only
)
[ "${1:-}" = programs ] && packages=("${programs[@]}")
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "deps: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The tests write and read stored numbers under a locale with a decimal comma.
if [ "${1:-}" != programs ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "deps: generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
