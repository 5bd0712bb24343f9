#!/bin/sh
# Bad input to run, view, place panel and render: each case is refused with
# exit 2 and one line that says what is wrong, and nothing is written.
# usage: bad_input_test.sh BENCH MODULE_DIR
bench=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0   # refusals, not leaks, are tested here

mkdir folder
printf 'place all\nframe\n' > ok.scn
head -c 65536 "$bench" > binary.scn                      # the start of a program, not text
printf 'one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten\neleven\n' > words.scn
head -c 17000000 /dev/zero | tr '\0' '#' > huge.scn     # a comment 17 MB long
: > empty.cfg
printf '[Window Titles]\nWindow00=Main\n' > windowless.cfg
printf 'place panel /dev/zero\n' > panel_device.scn
printf 'place panel empty.cfg\n' > panel_empty.scn
# Ten-digit keys that differ only past the ninth digit are two gauges, not one given twice.
printf '[Window00]\nident=MAIN_PANEL\ngauge0000000001=qerolint!orvalden elec_mas_sw_dl7w, 0, 0\ngauge0000000002=qerolint!orvalden toggle_pan_tadg, 200, 0\n' > long_keys.cfg
printf 'place panel long_keys.cfg\nframe\n' > long_keys.scn
touch in_the_way

failures=0
# Each case: the arguments | the line expected (a fixed string) | the lines the command may print.
while IFS='|' read -r args expected lines; do
    [ -z "$args" ] && continue
    # shellcheck disable=SC2086
    output=$("$bench" $args 2>&1)
    status=$?
    count=$(printf '%s\n' "$output" | wc -l)
    if [ "$status" -ne 2 ] || ! printf '%s\n' "$output" | grep -qF -- "$expected" || [ "$count" -gt "$lines" ]; then
        echo "FAILED: qerolint-bench $args: exit $status, $count lines, expected '$expected':"
        printf '%s\n' "$output" | head -5
        failures=$((failures + 1))
    fi
done <<'CASES'
run folder|folder is a directory, not a scenario|3
run /dev/zero|/dev/zero is a device, not a scenario|3
run binary.scn|binary.scn is not a scenario|3
run words.scn|words.scn is not a scenario|3
run huge.scn|huge.scn is too large for a scenario|3
run panel_device.scn|panel_device.scn:1: /dev/zero is a device, not a panel configuration|3
run panel_empty.scn|panel_empty.scn:1: empty.cfg:1: no window section|3
view --frames 1 folder|folder is a directory, not a scenario|1
view --frames 1 /dev/zero|/dev/zero is a device, not a scenario|1
view --frames 1 binary.scn|binary.scn is not a scenario|1
view --frames 1 huge.scn|huge.scn is too large for a scenario|1
view --frames 1 --panel /dev/zero|/dev/zero is a device, not a panel configuration|1
view --frames 1 --panel empty.cfg|empty.cfg:1: no window section|1
view --frames 1 --panel windowless.cfg|windowless.cfg:2: no window section|1
view --frames 1 --panel folder|folder is a directory, not a panel configuration|1
render folder|folder is a directory, not a scenario|1
render /dev/zero|/dev/zero is a device, not a scenario|1
render binary.scn|binary.scn is not a scenario|1
render --at 3 ok.scn|--at 3 is past the last line of ok.scn (2)|1
render --out in_the_way/pictures ok.scn|cannot create the folder in_the_way/pictures|1
render --panel empty.cfg ok.scn|empty.cfg:1: no window section|1
render --panel /dev/zero ok.scn|/dev/zero is a device, not a panel configuration|1
CASES

if ! "$bench" run long_keys.scn > long_keys.out 2>&1; then
    echo "FAILED: gaugeNN keys of ten digits are cut:"
    cat long_keys.out
    failures=$((failures + 1))
fi
if ls ./*.png > /dev/null 2>&1; then
    echo "FAILED: a refused render wrote pictures"
    failures=$((failures + 1))
fi
echo "$failures failed"
[ "$failures" -eq 0 ]
