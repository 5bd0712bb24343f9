#!/bin/sh
# Installs what the build and the tests need, on a fresh Debian machine.
# Packages already there are not asked for again.
#
#   setup.sh             the Linux build and its tests
#   setup.sh --windows   also the mingw-w64 cross compilers for the DLL, and
#                        Wine's 64-bit loader to run it (optional: when Wine
#                        cannot be installed, its tests are skipped)
set -eu

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
updated=""

# Installs the packages not yet installed; fails when apt-get does.
install() {
    missing=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ -z "$updated" ]; then
        $sudo apt-get update -qq || return 1
        updated=yes
    fi
    # shellcheck disable=SC2086
    $sudo apt-get install -y -qq --no-install-recommends $missing
}

install cmake ninja-build g++ libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
# The panel layout's generator and its test.
install python3
# The artwork generator and the bench's renderer draw with cairo: the artwork in
# B612 (a typeface made for cockpit legibility), the bench's texts in DejaVu.
install pkg-config libcairo2-dev fonts-dejavu-core fonts-b612
# The bench's world data reads FlightGear's gzip-compressed files.
install zlib1g-dev
# FlightGear brings JSBSim, the bench's flight model, and its world data (navaids, airports, scenery).
install flightgear || echo "setup: flightgear could not be installed; the flight scenarios will be skipped"
# The bench's viewer (optional: without SDL2 the bench is built without it).
install libsdl2-dev || echo "setup: SDL2 could not be installed; the bench is built without its viewer"

if [ "${1:-}" = "--windows" ]; then
    install g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64
    install wine64 || echo "setup: wine64 could not be installed; the tests under Wine will be skipped"
fi
