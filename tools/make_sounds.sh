#!/bin/sh
# Writes the 23 cockpit sounds into resources/sounds/<RESOURCE>.wav: spoken call-outs
# from espeak-ng, everything else synthesised by sox. Every file is mono 16-bit PCM in a
# plain RIFF/WAVE image ("fmt " of 16 bytes, then "data").
#
# Re-running writes the same bytes: sox runs without dither and with its fixed random
# seed (-D -R); espeak-ng is deterministic.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/resources/sounds"

need=""
command -v sox >/dev/null 2>&1 || need="$need sox"
command -v espeak-ng >/dev/null 2>&1 || need="$need espeak-ng"
if [ -n "$need" ]; then
    echo "Installing:$need"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    $sudo apt-get install -y -qq --no-install-recommends $need
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM
mkdir -p "$out"

# Repeatable sox; the output options make the canonical 44-byte header (no extensible
# format, no LIST chunk).
sx() { sox -D -R "$@"; }
pcm="-t wavpcm -b 16 -e signed-integer -c 1"

# one_shot NAME RATE PEAK_DB CHANNELS EFFECT...
# The effects start with synth (one generator per channel) and mix down with remix.
# A 2 ms fade-in and 10 ms fade-out make every play start and end at silence.
one_shot() {
    name=$1 rate=$2 peak=$3 channels=$4
    shift 4
    # shellcheck disable=SC2086
    sx -r "$rate" -c "$channels" -n $pcm "$out/$name.wav" "$@" \
        fade h 0.002 -0 0.01 gain -n "$peak"
}

# loop NAME RATE PEAK_DB PERIOD SHIFT CHANNELS EFFECT...
# The effects start with "synth ${PERIOD}s ..." whose tones all fit a whole number of
# cycles into PERIOD samples; repeat makes three identical periods (noise included), so
# the filters that follow see a periodic signal. The middle period, begun SHIFT samples
# in, is kept: filters have settled and its last sample leads into its first exactly as
# any sample leads into the next. SHIFT moves the join off a strike or onset.
loop() {
    name=$1 rate=$2 peak=$3 period=$4 shift=$5 channels=$6
    shift 6
    # shellcheck disable=SC2086
    sx -r "$rate" -c "$channels" -n $pcm "$out/$name.wav" "$@" \
        trim "$((period + shift))s" "${period}s" gain -n "$peak"
}

# callout NAME TEXT: a male American voice, trimmed of silence, band-limited like a
# cockpit loudspeaker.
callout() {
    name=$1 text=$2
    espeak-ng -v en-us+m3 -s 150 -p 35 -w "$work/$name.speech.wav" "$text"
    # The fade needs the length, which sox knows only after silence has been trimmed.
    sx "$work/$name.speech.wav" "$work/$name.trimmed.wav" \
        silence 1 0.005 -45d reverse silence 1 0.005 -45d reverse
    # shellcheck disable=SC2086
    sx "$work/$name.trimmed.wav" -r 22050 $pcm "$out/$name.wav" \
        highpass 200 lowpass 4000 pad 0.02 0.02 fade h 0.005 -0 0.02 gain -n -1
}

# A one-shot whose generators each decay exponentially over LEN seconds uses
# "exp amod F 0 0 0 D" with F just under 1/LEN: one decay of 2*D dB per cycle.

# Toggle switch: a sharp noise tick, a second smaller one 9 ms later, a short metallic
# ping and a low body knock.
one_shot CLICK 22050 -3 5 synth 0.05 \
    whitenoise whitenoise sine 3400 sine 5200 sine 170 \
    synth exp amod 19.5 0 0 0 100 exp amod 19.5 0 0 0 100 exp amod 19.5 0 0 0 40 \
    exp amod 19.5 0 0 0 60 exp amod 19.5 0 0 0 30 \
    delay 0 0.009 0 0 0 \
    remix -m 1v0.45,2v0.2,3v0.15,4v0.08,5v0.12 highpass 120

# Cabin chimes: vibraphone-like tones, HI on A5 and LO a major third below.
chime() {
    one_shot "$1" 22050 -3 4 synth 0.9 \
        sine "$2" sine "$(($2 * 2))" sine "$(($2 * 3))" sine "$(($2 * 4))" \
        synth exp amod 1.1 0 0 0 12 exp amod 1.1 0 0 0 20 exp amod 1.1 0 0 0 28 \
        exp amod 1.1 0 0 0 32 \
        remix -m 1v0.6,2v0.22,3v0.08,4v0.1
}
chime HI 880
chime LO 698

# Master-warning gong: inharmonic partials of a struck plate, the lowest pair beating.
one_shot GONGMONO 22050 -1 6 synth 0.95 \
    sine 415 sine 418 sine 1040 sine 1562 sine 2270 whitenoise \
    synth exp amod 1.04 0 0 0 10 exp amod 1.04 0 0 0 12 exp amod 1.04 0 0 0 18 \
    exp amod 1.04 0 0 0 25 exp amod 1.04 0 0 0 35 exp amod 1.04 0 0 0 100 \
    remix -m 1v0.4,2v0.2,3v0.22,4v0.1,5v0.05,6v0.03 lowpass 6000

# Guard closing: a metal impact with inharmonic ringing, a bounce 28 ms later and a
# dull knock. The impacts decay over one 33 ms cycle of a faster envelope; the square
# gate then cuts them off so that the envelope does not strike again.
one_shot CACHEMETAL 22050 -3 6 synth 0.25 \
    whitenoise sine 1870 sine 2960 sine 4410 sine 230 whitenoise \
    synth exp amod 30 0 0 0 100 exp amod 3.9 0 0 0 30 exp amod 3.9 0 0 0 36 \
    exp amod 3.9 0 0 0 44 exp amod 3.9 0 0 0 60 exp amod 30 0 0 0 100 \
    synth square amod 3.9 0 0 13 square amod 3.9 0 0 100 square amod 3.9 0 0 100 \
    square amod 3.9 0 0 100 square amod 3.9 0 0 100 square amod 3.9 0 0 13 \
    delay 0 0 0 0 0 0.028 \
    remix -m 1v0.35,2v0.2,3v0.15,4v0.08,5v0.12,6v0.1 highpass 150

# Stall klaxon: two detuned buzzing reeds (2 Hz roughness), overdriven horn.
loop KLAXONCONT 22050 -1 22050 3000 3 synth 22050s \
    sawtooth 360 square 362 sawtooth 720 repeat 2 \
    remix -m 1v0.5,2v0.35,3v0.15 overdrive 12 gain -8 highpass 250 lowpass 3500

# Fire bell: a clapper striking 18 times a second; each strike excites the bell's
# partials and a short tick.
loop SONNERIE 22050 -1 22050 612 5 synth 22050s \
    sine 1320 sine 2650 sine 3290 sine 4750 whitenoise \
    synth exp amod 18 0 0 0 6 exp amod 18 0 0 0 8 exp amod 18 0 0 0 8 \
    exp amod 18 0 0 0 10 exp amod 18 0 0 0 60 repeat 2 \
    remix -m 1v0.45,2v0.15,3v0.2,4v0.1,5v0.1 highpass 400

# Wheel brakes: friction hiss with a grinding pulse.
loop BRAKESSND 22050 -4 22050 0 2 synth 22050s \
    whitenoise whitenoise synth sine amod 3 60 exp amod 27 0 0 0 8 repeat 2 \
    remix -m 1v0.5,2v0.5 gain -6 highpass 350 lowpass 5000 equalizer 1800 1.5q 4

# Overspeed clacker: a wooden ratchet clacking 12 times a second.
loop CRECELLE 22050 -1 22050 919 3 synth 22050s \
    whitenoise sine 1100 sine 2300 \
    synth exp amod 12 0 0 0 45 exp amod 12 0 0 0 30 exp amod 12 0 0 0 40 repeat 2 \
    remix -m 1v0.6,2v0.3,3v0.1 highpass 300

# Gear warning horn: a two-tone horn sounding twice a second.
loop KLAXONGEAR 22050 -1 22050 0 2 synth 22050s \
    sawtooth 430 square 540 repeat 2 \
    remix -m 1v0.5,2v0.5 overdrive 8 gain -8 highpass 250 lowpass 4000 \
    synth 0 trapezium amod 2 0 0 3 55 58

# Speed and ground-proximity call-outs.
callout V80KTS "eighty knots"
callout V1KTS "V one"
callout VRKTS "rotate"
callout GPWSGLIDESLOPE "glide slope"
callout GPWSPULLUP "pull up"
callout ALTRE "altitude"

# Air conditioning: filtered airflow with the pack fan's hum and blade tone; the start
# and stop sweep the fan through its speed range while the airflow swells or dies away.
aircond="remix -m 1v0.85,2v0.1,3v0.05 lowpass -1 1200 lowpass 3000 highpass 60"
# shellcheck disable=SC2086
loop AIRCOND 11025 -8 22050 0 3 synth 22050s whitenoise sine 150 sine 450 repeat 2 $aircond
# shellcheck disable=SC2086
one_shot AIRCONDENT 11025 -8 3 synth 0.9 whitenoise sine 40/150 sine 120/450 \
    $aircond fade q 0.8
# shellcheck disable=SC2086
one_shot AIRCONDSORT 11025 -8 3 synth 0.9 whitenoise sine 150/40 sine 450/120 \
    $aircond fade q 0 -0 0.85

# Electrical hum: the 400 Hz network and its harmonics with a faint inverter hiss; the
# start is the inverter's rising whine settling on that hum, the stop its fall.
elec="remix -m 1v0.55,2v0.2,3v0.14,4v0.06,5v0.02 lowpass 4500"
# shellcheck disable=SC2086
loop ELECMID 11025 -10 11025 3000 5 synth 11025s \
    sine 400 sine 800 sine 1200 sine 2000 whitenoise repeat 2 $elec
# shellcheck disable=SC2086
one_shot ELECENT 11025 -10 5 synth 0.9 \
    sine 50/400 sine 100/800 sine 150/1200 sine 250/2000 whitenoise $elec fade q 0.3
# shellcheck disable=SC2086
one_shot ELECSORT 11025 -10 5 synth 0.9 \
    sine 400/40 sine 800/80 sine 1200/120 sine 2000/200 whitenoise $elec fade q 0 -0 0.85

# Airbrakes: low buffeting rumble of the extended panels.
loop AIRBRAKESSND 11025 -3 22050 0 2 synth 22050s \
    whitenoise whitenoise synth sine amod 1.5 40 sine amod 5.5 20 repeat 2 \
    lowpass -1 250 lowpass 700 highpass 35 remix -m 1v0.6,2v0.4

echo "Wrote the sounds to $out; check them with tools/check_sounds.py"
