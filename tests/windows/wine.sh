#!/bin/sh
# Runs a Windows program of the 64-bit build under Wine's 64-bit loader, in a
# private prefix under STATE, with no audio device or with ALSA's null output.
#
#   wine.sh STATE prepare                      makes the prefix (once, first)
#   wine.sh STATE AUDIO PROGRAM [ARGS...]      runs PROGRAM; AUDIO is none or alsa-null
#   wine.sh STATE AUDIO --scenarios BENCH MODULE DIR [EXTRA.scn...]
#       runs the scenarios of DIR that the Windows module can run, then EXTRA
#   wine.sh STATE AUDIO --walk-through BENCH MODULE DEMO.scn
#       runs the bench's walk-through, narrated, without the lines the Windows
#       module cannot run (module variables) and without its expectations
#       (some rest on those variables): its clicks, inputs and frames
#
# With AUDIO none every Wine audio driver is off, so DirectSound cannot be
# created; with alsa-null only the ALSA driver is on, on a configuration whose
# default device is ALSA's null output, so DirectSound is created and plays.
#
# Exits 77, which the tests count as skipped, when Wine is not installed or
# cannot run on this machine, and says why.
set -u

skip_code=77
wine64=${QEROLINT_WINE64:-/usr/lib/wine/wine64}
state=$1
mode=$2
shift 2

skip() {
    echo "Wine test skipped: $1"
    exit $skip_code
}

[ -x "$wine64" ] || skip "$wine64 is not installed (scripts/setup.sh --windows installs Debian's wine64)"
if [ "$mode" != prepare ] && [ -f "$state/unusable" ]; then
    skip "Wine cannot run here: $(cat "$state/unusable")"
fi

mkdir -p "$state"
export WINEPREFIX="$state/prefix"
# Wine's own messages off; QEROLINT_WINE_TRACE=CHANNEL turns that channel's trace on.
export WINEDEBUG="-all${QEROLINT_WINE_TRACE:+,trace+$QEROLINT_WINE_TRACE}"
unset DISPLAY WAYLAND_DISPLAY
# No Mono or Gecko installers when the prefix is made.
no_installers="mscoree,mshtml="

case "$mode" in
    prepare)
        rm -f "$state/unusable"
        export WINEDLLOVERRIDES="$no_installers"
        timeout 240 "$wine64" wineboot --init > "$state/prepare.log" 2>&1
        status=$?
        if [ $status -ne 0 ]; then
            if [ $status -eq 124 ]; then
                echo "wineboot did not finish within 240 s" > "$state/unusable"
            else
                echo "wineboot failed with exit status $status: $(tail -n 5 "$state/prepare.log" | tr '\n' ' ')" \
                    > "$state/unusable"
            fi
            skip "Wine cannot run here: $(cat "$state/unusable")"
        fi
        "$wine64" wineboot --shutdown > /dev/null 2>&1
        echo "Wine prefix ready: $WINEPREFIX"
        exit 0
        ;;
    none)
        export WINEDLLOVERRIDES="$no_installers;winepulse.drv,winealsa.drv,wineoss.drv=d"
        echo "Audio: none (every Wine audio driver off)"
        ;;
    alsa-null)
        printf 'pcm.!default {\n    type null\n}\n' > "$state/alsa-null.conf"
        export ALSA_CONFIG_PATH="$state/alsa-null.conf"
        export WINEDLLOVERRIDES="$no_installers;winepulse.drv,wineoss.drv=d"
        echo "Audio: ALSA null output ($ALSA_CONFIG_PATH)"
        ;;
    *)
        echo "wine.sh: unknown audio mode '$mode'" >&2
        exit 2
        ;;
esac

# The Windows module exports only its two records: no state table and no
# stand-in sound device, so scenarios that set or check module variables or
# check sounds cannot run on it.
case "${1:-}" in
    --walk-through)
        bench=$2 module=$3 demo=$4
        walk="$state/walk-through-$mode.scn"
        grep -Ev '^[[:space:]]*(var|expect)([[:space:]]|$)' "$demo" > "$walk"
        exec "$wine64" "$bench" --module "$module" run --verbose "$walk"
        ;;
    --scenarios) shift ;;
    *) exec "$wine64" "$@" ;;
esac

bench=$1 module=$2 dir=$3
shift 3
extras=$#
for file in "$dir"/*.scn; do
    if sed 's/#.*//' "$file" | grep -Eq '^[[:space:]]*(var|expect[[:space:]]+(var|sound|no[[:space:]]+sound))([[:space:]]|$)'; then
        echo "not run on the Windows module (uses module variables or checks sounds): ${file##*/}"
    elif sed 's/#.*//' "$file" | grep -Eq '^[[:space:]]*flight([[:space:]]|$)'; then
        echo "not run on the Windows bench (it has no flight model): ${file##*/}"
    else
        set -- "$@" "$file"
    fi
done
# The extra files go after the selected ones.
while [ "$extras" -gt 0 ]; do
    set -- "$@" "$1"
    shift
    extras=$((extras - 1))
done
exec "$wine64" "$bench" --module "$module" run "$@"
