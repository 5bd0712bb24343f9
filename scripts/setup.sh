#!/bin/sh
# Installs what the build and the tests need, on a fresh Debian machine.
# Packages already there are not asked for again.
set -eu

packages="cmake ninja-build g++ libgtest-dev libbenchmark-dev clang libclang-rt-14-dev"
if [ "${1:-}" = "--windows" ]; then
    packages="$packages g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64 wine64"
fi

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
