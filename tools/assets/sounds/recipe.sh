# The words that recipes are written in; sound/README.md explains them. Read in by render.sh.
# Starting a process costs more than making a layer, so the layers are only written down as they come,
# and one run of SoX makes them all.

layers='synth 1s sine 0' roomEffect=() loopMs=0 louderBy=0

# layer AT DB MS WAVE [HERTZ] [EFFECT...]
layer() {
  local wave=$4 words=5
  [[ $wave == *noise ]] || wave+=" $5" words=6
  layers+=$'\nnewfile\n'"synth $(($3 * rate / 1000))s $wave gain -12 ${*:words}"
  layers+=" gain -n $(($2 - 12)) pad $(($1 * rate / 1000))s"
}

strike() {
  local length=$(($3 * rate / 1000))
  # SoX's logarithmic fade falls by 100 dB; the first half of one is a natural decay.
  layer "$@" pad 0 ${length}s fade l 0 $((2 * length))s $((2 * length))s \
    trim 0 ${length}s fade h 30s ${length}s $((length / 5))s
}

swell() {
  local rise=$(($3 * rate / 1000)) fall=$(($4 * rate / 1000))
  layer "$1" "$2" $(($3 + $4)) "${@:5}" fade q ${rise}s fade h 0 $((rise + fall))s ${fall}s
}

ring() {
  local at=$1 db=$2 ms=$3 hertz
  for hertz in "${@:4}"; do
    strike "$at" "$db" "$ms" sine "$hertz"
    db=$((db - 4)) ms=$((ms * 3 / 4))
  done
}

notes() {
  local length=$(($1 * rate / 1000))
  { printf 'X:1\nM:none\nL:1/16\nQ:1/4=%s\nK:C\n' "$2" && cat; } >"$work/notes.abc"
  perform "$work/notes.abc" "$work/notes.wav"
  sox "$work/notes.wav" "$work/layerOfNotes.wav" remix - gain -n -12 silence 1 1s -55d \
    fade h 30s ${length}s $((length / 3))s
}

room() { roomEffect=(pad 0 1.5 reverb "$1" 60 60 0 8 -6); }
loop() { loopMs=$1; }
level() { louderBy=$1; }

# cook RECIPE OUT
cook() {
  source "$1"
  echo "$layers" >"$work/chains"
  sox -r $rate -n -c 1 -e float -b 32 "$work/layer.wav" --effects-file "$work/chains"
  local mix=(-m "$work"/layer*.wav "$2" highpass 35 gain -n -9 "${roomEffect[@]}" remix -)
  if ((loopMs)); then
    sox "${mix[@]}"
    foldTail "$2" $((loopMs * rate / 1000))
  else
    # An effect holds a channel for as long as it lasts, so what is too faint to hear is cut off.
    sox "${mix[@]}" gain -n -1 reverse silence 1 1s -52d fade h 0.015 reverse
  fi
}
