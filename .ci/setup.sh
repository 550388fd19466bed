#!/usr/bin/env bash
# Shared by ./run and ./test: installs what is missing, configures once, builds incrementally
# the targets it is given (all without any).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PACKAGES=(cmake ninja-build g++ ccache qt6-base-dev qt6-webengine-dev qt6-httpserver-dev
          qt6-websockets-dev libqt6sql6-sqlite sqlite3 qt6-image-formats-plugins libgl-dev xvfb xauth
          clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev fakeroot lintian
          icewm xdotool x11-utils
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Paths relative to the checkout, so that clones share compiled objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
# Debug builds would otherwise hash the build folder, so that no two clones ever share an object.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# The libraries and tests compile with precompiled Qt headers, which ccache caches only so.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"

BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
# Automoc can miss a header that a merge adds to an existing target: rerun it when headers changed.
stamp="$BUILD_DIR/.headers_stamp"
if [ -f "$stamp" ] && [ -n "$(find . -path ./build -prune -o -path './build-*' -prune -o -name '*.h' -newer "$stamp" -print -quit)" ]; then
  find "$BUILD_DIR" -path '*_autogen/timestamp' -delete
fi
# The targets named on the command line (./run: only the program), or everything (./test).
if (($#)); then
  cmake --build "$BUILD_DIR" --target "$@"
else
  cmake --build "$BUILD_DIR"
fi
touch "$stamp"
