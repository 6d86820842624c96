# The last bonus symbol lands: the highest bell, a fifth and an octave ringing over it.
source "$SYNTH"
bell="$(part)"
strike "$bell" 2093 1.0 0 1 2.0 3.0 4.2
fifth="$(part)"
strike "$fifth" 3136 0.8 -5 1 2.0
place "$fifth" 0.06
octave="$(part)"
strike "$octave" 4186 0.6 -9 1 2.0
place "$octave" 0.12
knock="$(part)"
gen "$knock" synth 0.06 pinknoise gain -10 lowpass 900 fade q 0.001 0.06 0.05
mixdown "$OUT" "$bell" "$fifth" "$octave" "$knock"
