#!/bin/sh
# The Windows module's own calls on DirectSound, seen through Wine's trace of
# its DirectSound: the bench runs module_sounds.scn on the module, and the
# trace must show the 23 cockpit sounds created, their volumes set, CLICK
# played and every buffer released, or, with no audio device, no buffer at all.
#
#   module_sounds.sh STATE AUDIO BENCH MODULE SCENARIO
set -u

state=$1 audio=$2 bench=$3 module=$4 scenario=$5
log="$state/module_sounds_$audio.log"
mkdir -p "$state"
QEROLINT_WINE_TRACE=dsound sh "$(dirname "$0")/wine.sh" "$state" "$audio" "$bench" --module "$module" run "$scenario" \
    2> "$log"
status=$?
[ $status -eq 77 ] && exit 77   # wine.sh said why
if [ $status -ne 0 ]; then
    echo "the bench failed with exit status $status"
    tail -n 20 "$log"
    exit 1
fi

count() { grep -c "trace:dsound:$1 " "$log"; }
created=$(count IDirectSound8Impl_CreateSoundBuffer)
volumes=$(count IDirectSoundBufferImpl_SetVolume)
plays=$(count IDirectSoundBufferImpl_Play)
released=$(count IDirectSoundBufferImpl_Release)
echo "DirectSound under the module: $created buffers created, $volumes volumes set, $plays plays, $released released"

if [ "$audio" = none ]; then
    [ "$created" -eq 0 ] && [ "$plays" -eq 0 ] && exit 0
    echo "expected no buffer and no play without an audio device"
else
    [ "$created" -eq 23 ] && [ "$volumes" -eq 23 ] && [ "$plays" -ge 2 ] && [ "$released" -eq 23 ] && exit 0
    echo "expected 23 buffers created, their 23 volumes set, at least 2 plays and 23 buffers released"
fi
exit 1
