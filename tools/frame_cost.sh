#!/bin/sh
# Instructions a frame costs in a busy cockpit (bench/busy.scn, all 222 gauges),
# counted by callgrind: the module's own (the .gau and the C library calls it
# makes), and the bench's (the frame loop and the host operations). Two runs of
# N and 6N frames are taken apart, so that loading and set-up do not count.
#
#   tools/frame_cost.sh [BUILD_DIR] [N]     (default build/release, 200)
#
# A Release build: cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/release}
frames=${2:-200}
bench="$build/bench/qerolint-bench"
[ -x "$bench" ] || { echo "frame_cost: no $bench; build it first" >&2; exit 2; }
command -v valgrind > /dev/null || { echo "frame_cost: valgrind is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Per object: the .gau copy the bench loads, the bench itself, the C and maths libraries.
count() {
    (cat bench/busy.scn; echo "frame $1") > "$work/busy.scn"
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$bench" run "$work/busy.scn" > /dev/null 2>&1
    callgrind_annotate --threshold=100 --inclusive=no "$work/out" 2>/dev/null |
        awk '/\[.*\]$/ { n = $1; gsub(",", "", n); obj = $NF;
                         if (obj ~ /\.gau\]$/) m += n; else if (obj ~ /qerolint-bench\]$/) b += n;
                         else if (obj ~ /libm\.so|libc\.so/) l += n }
             END { printf "%d %d %d\n", m, b, l }'
}
set -- $(count "$frames") $(count $((frames * 6)))
runs=$((frames * 5))
module=$((($4 - $1 + $6 - $3) / runs))
bench_share=$((($5 - $2) / runs))
echo "instructions a frame: module $module (with its C library calls), bench $bench_share"
awk -v m="$module" -v b="$bench_share" 'BEGIN { printf "the bench relative to the module: %.2f\n", b / m }'
