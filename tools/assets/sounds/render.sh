#!/usr/bin/env bash
# Turns a score (.abc) into a stereo loop, or a recipe into a mono effect: 16-bit WAV at 44.1 kHz.
#   render.sh SOUND_BANK SOURCE OUT.wav
set -euo pipefail
export LC_ALL=C
bank=$1 source=$2 out=$3

readonly rate=44100
# Loudness in dB, of a whole piece and of an effect's loudest moment. It leaves room for a battle's din.
readonly musicLevel=-26 effectLevel=-18
readonly highestPeak=-3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$source: $*" >&2
  exit 1
}

# The same noise on every run, and no dither, so that a source always gives the same bytes.
sox() { command sox -R -D -V1 "$@"; }

# perform SCORE OUT: also leaves $work/score.mid. A bar that does not add up is only a warning to abc2midi.
perform() {
  local report
  report=$(abc2midi "$1" -o "$work/score.mid")
  if grep -E 'Warning|Error' <<<"$report" >&2; then fail "the score has faults"; fi
  fluidsynth -niq -r $rate -g 0.4 -O float -T wav -F "$2" -o synth.dynamic-sample-loading=1 \
    -o synth.chorus.active=0 -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 \
    -o synth.reverb.width=0.9 -o synth.reverb.level=1 "$bank" "$work/score.mid"
}

# The length in samples of the score last performed: its whole beats, at its one tempo.
scoreLength() {
  mftext "$work/score.mid" | awk -F'[ =]+' -v rate=$rate '
    /^Header/ { ticksABeat = $NF }
    /Tempo/ { microsecondsABeat = $NF }
    /^Time/ && $2 > ticks { ticks = $2 }
    END { printf "%.0f", int(ticks / ticksABeat + 0.5) * microsecondsABeat * rate / 1e6 }'
}

# foldTail FILE SAMPLES: what rings on past the end of a loop is mixed into its start.
foldTail() {
  sox "$1" "$work/body.wav" pad 0 "$2s" trim 0 "$2s"
  sox "$1" "$work/tail.wav" pad 0 1 trim "$2s" fade h 0 -0 1.1
  sox -m "$work/body.wav" "$work/tail.wav" "$1" trim 0 "$2s"
}

# measure FILE ROW [EFFECT...]: the first figure of that row of SoX's statistics.
measure() {
  sox "$1" -n "${@:3}" stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 }'
}

# Weights the spectrum roughly as the ear does.
readonly asHeard=(gain -6 highpass 100 treble 4 1500)
readonly asHeardLoss=6

# master FILE LOUDNESS LEVEL: writes the result at that level, or as near as its peak allows.
master() {
  local gain
  gain=$(awk -v wanted="$3" -v heard="$2" -v loss=$asHeardLoss -v top=$highestPeak \
    -v peak="$(measure "$1" 'Pk lev')" \
    'BEGIN { gain = wanted - heard - loss; print gain < top - peak ? gain : top - peak }')
  mkdir -p "$(dirname "$out")"
  sox "$1" -e signed -b 16 "$out" gain "$gain"
}

renderMusic() {
  local mix=$work/mix.wav
  perform "$source" "$mix"
  foldTail "$mix" "$(scoreLength)"
  master "$mix" "$(measure "$mix" 'RMS lev' "${asHeard[@]}")" $musicLevel
}

renderEffect() {
  local mix=$work/mix.wav
  source "$(dirname "$0")/recipe.sh"
  cook "$source" "$mix"
  # SoX looks for the loudest moment only after the first quarter of a second.
  master "$mix" "$(measure "$mix" 'RMS Pk' pad 0.3 0.1 "${asHeard[@]}")" $((effectLevel + louderBy))
}

case $source in
  *.abc) renderMusic ;;
  *.recipe) renderEffect ;;
  *) fail "neither a score nor a recipe" ;;
esac
