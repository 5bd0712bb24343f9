#!/bin/sh
# Sets everything up on a fresh machine and runs every test: the Linux build
# with its unit tests, scenarios and monkey runs, built with GCC and with
# clang, the same under the sanitizers, then the Windows DLL: the shipped
# 32-bit qerolint.gau and the 64-bit module and bench, whose checks read the
# DLLs' headers and run them under Wine. The presets treat warnings as errors.
set -eu
cd "$(dirname "$0")/.."

./scripts/setup.sh --windows

for preset in linux linux-clang linux-asan windows-i686 windows-x86_64; do
    echo "== $preset"
    cmake --preset "$preset" > /dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j 2
done

echo "== built build/windows-i686/qerolint.gau, the module to install in the simulator"
wine64=${QEROLINT_WINE64:-/usr/lib/wine/wine64}
unusable=build/windows-x86_64/tests/windows/wine/unusable
if [ ! -x "$wine64" ]; then
    echo "== Wine tests skipped: $wine64 is not installed and could not be installed"
elif [ -f "$unusable" ]; then
    echo "== Wine tests skipped: Wine cannot run here: $(cat "$unusable")"
else
    echo "== the 64-bit module ran under Wine, with no audio device and with ALSA's null output"
fi
