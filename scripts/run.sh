#!/bin/sh
# Sets everything up on a fresh machine, builds the module and the bench, and
# runs the bench's walk-through of the cockpit.
set -eu
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset linux > /dev/null
cmake --build --preset linux
echo "Built build/linux/qerolint.gau and build/linux/bench/qerolint-bench"
./build/linux/bench/qerolint-bench demo
