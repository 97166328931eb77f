#!/usr/bin/env bash
# One entry point for a fresh machine: installs what the build needs, builds, then
#   tools/dev.sh test            runs the whole test suite
#   tools/dev.sh run [args...]   runs the game (arguments go to the hearthbrew host)
#   tools/dev.sh bench           runs the benchmarks
# Environment: BUILD_DIR (default build), HB_SANITIZE=ON for an ASan/UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libsqlite3-dev libpugixml-dev libpng-dev nlohmann-json3-dev
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
          fonts-dejavu-core fonts-noto-cjk
          xvfb xdotool python3)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "need root to install: ${missing[*]}" >&2; exit 1; }
        sudo=sudo
    fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    local dir=${BUILD_DIR:-build}
    local type=RelWithDebInfo
    [ "${HB_SANITIZE:-OFF}" = ON ] && type=Debug
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
          -DHB_WERROR="${HB_WERROR:-ON}" -DHB_SANITIZE="${HB_SANITIZE:-OFF}" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

cmd=${1:-test}
shift || true
install_packages
build
dir=${BUILD_DIR:-build}
case "$cmd" in
    test)  ctest --test-dir "$dir" -j "$(nproc)" --output-on-failure "$@" ;;
    run)   "$dir/hearthbrew" "$@" ;;
    bench) "$dir/hearthbrew_bench" "$@" ;;
    build) ;;
    *) echo "usage: tools/dev.sh test|run|bench|build [args]" >&2; exit 2 ;;
esac
