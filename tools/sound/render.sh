#!/usr/bin/env bash
# Renders resources/sound/*.ogg: the music from the scores beside this script, the two effects by synthesis.
# Needs abc2midi, fluidsynth, sox and oggenc, and the FluidR3 General MIDI sound font (or another in $SOUND_FONT).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$here/../../resources/sound
font=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
rate=44100
music_rms_db=-23
highest_peak_db=-2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# level FILE Pk|RMS: that level over all channels, in dB.
level() { sox "$1" -n stats 2>&1 | awk -v row="$2" '$1 == row && $2 == "lev" { print $4 }'; }

# encode WAV NAME: fails if what the game will decode comes near clipping.
encode() {
  oggenc --quiet --quality 5 --serial 1 --output "$2.ogg" "$1"
  local peak
  peak=$(level "$2.ogg" Pk)
  echo "$2: $(soxi -D "$2.ogg") s, RMS $(level "$2.ogg" RMS) dB, peak $peak dB"
  awk "BEGIN { exit !($peak <= $highest_peak_db) }" || { echo "$2 peaks too high" >&2; exit 1; }
  mv "$2.ogg" "$out/"
}

# music NAME: whatever still rings after the score's "loop-seconds" is mixed onto its start, so the loop has no seam.
music() {
  local score=$here/$1.abc samples
  samples=$(awk -v rate=$rate '$2 == "loop-seconds" { printf "%.0f", $3 * rate }' "$score")
  abc2midi "$score" -quiet -o score.mid
  fluidsynth -niq -R 0 -C 0 -g 0.5 -r $rate -O float -F dry.wav "$font" score.mid
  sox -V1 dry.wav wet.wav pad 0 10 highpass 45 treble -3 5000 reverb 72 55 100 90 22 -2
  sox wet.wav body.wav trim 0 "${samples}s"
  sox wet.wav tail.wav trim "${samples}s"
  sox -m -v 1 body.wav -v 1 tail.wav loop.wav
  sox -R loop.wav -b 16 even.wav gain "$(awk "BEGIN { print $music_rms_db - ($(level loop.wav RMS)) }")"
  encode even.wav "$1"
}

# knock NAME SECONDS PEAK_DB LOW HIGH: two partials that die away at once, struck with a breath of noise.
knock() {
  sox -R -r $rate -n -c 1 tone.wav synth "$2" sine "$4" sine "$5" remix 1v0.6,2v0.2 fade l 0 "$2" "$2"
  sox -R -r $rate -n -c 1 strike.wav synth 0.02 whitenoise gain -8 bandpass "$5" 1q fade l 0 0.02 0.02
  sox -R -m tone.wav strike.wav -b 16 knock.wav fade t 0.001 pad 0 0.02 gain -n "$3"
  encode knock.wav "$1"
}

for piece in bg0 bg1 bg2; do music $piece; done
knock click 0.22 -7 880 2376
knock keyboard 0.09 -11 520 1750
