#!/bin/sh
# Sets everything up on a fresh machine and runs every test: the Linux build
# with its unit tests and scenarios, then the same under the sanitizers.
set -eu
cd "$(dirname "$0")/.."

./scripts/setup.sh

for preset in linux linux-asan; do
    echo "== $preset"
    cmake --preset "$preset" > /dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j 2
done
