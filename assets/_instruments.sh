# The instruments of all clips. A clip lays sounds on a time line with `at` and `play`, then ends with
# `effect` or `loop`. Times are in milliseconds, gains in per cent, pitches in semitones from A4.

RATE=44100
TONIC=3   # the pitch of degree 1
STEP=400  # the length of one step of a tune
LAYERS=()

sox() { command sox -R -V1 --single-threaded "$@"; }
seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# voice OUT OSCILLATORS EFFECT...: synthesises one sound at a standard level.
voice() { sox -r $RATE -c "$2" -n -c 1 -b 32 "$1" "${@:3}" highpass 25 norm -3; }

# Pitched instruments: OUT PITCH LENGTH. Those that ring ignore the length.

zither() {
    voice "$1" 2 synth 2.4 pluck %"$2" 0 0 55 35 70 sine %"$2" remix 1v0.5,2v0.1 \
        lowpass 4200 equalizer 900 1q 3 fade t 0.003 2.4 2.39 fade t 0 2.4 2.39
}

bass() {
    voice "$1" 2 synth 3 pluck %"$2" 0 0 60 20 50 sine %"$2" remix 1v0.5,2v0.15 lowpass 1300 fade t 0.006 3 2.99
}

flute() {
    local length=$(seconds $(($3 + 110)))
    voice "$1" 4 synth "$length" sine %"$2" sine %$(($2 + 12)) sine %$(($2 + 19)) pinknoise \
        remix 1v0.5,2v0.13,3v0.06,4v0.05 highpass 300 lowpass 4500 tremolo 5.2 22 \
        fade h 0.06 "$length" 0.15 fade q 0 "$length" "$(seconds $(($3 * 3 / 4)))"
}

# A mouth organ's open fifth, swelling and dying away.
drone() {
    local length=$(seconds $(($3 + 1200)))
    voice "$1" 3 synth "$length" triangle %"$2" triangle %$(($2 + 7)) sine %$(($2 + 12)).06 \
        remix 1v0.3,2v0.2,3v0.15 lowpass 1200 fade h 1 "$length" 1.4
}

bell() {
    voice "$1" 4 synth 2.5 sine %"$2" sine %$(($2 + 12)).1 sine %$(($2 + 17)).6 sine %$(($2 + 29)) \
        remix 1v0.5,2v0.15,3v0.12,4v0.03 fade t 0.002 fade l 0 2.5 2.49
}

gong() {
    voice "$1" 6 synth 5 sine %"$2" sine %$(($2 + 7)).3 sine %$(($2 + 12)).4 sine %$(($2 + 16)).7 \
        sine %$(($2 + 22)).2 sine %$(($2 + 28)).6 remix 1v0.25,2v0.18,3v0.2,4v0.13,5v0.1,6v0.06 \
        tremolo 3.3 25 fade t 0.008 fade l 0 5 4.99
}

drum() {
    voice "$1" 3 synth 0.9 sine %"$2"/%$(($2 - 14)) sine %$(($2 + 9))/%$(($2 - 4)) pinknoise \
        remix 1v0.5,2v0.2,3v0.25 lowpass 1400 fade t 0.002 fade l 0 0.9 0.89
}

woodblock() {
    voice "$1" 3 synth 0.16 sine %"$2" sine %$(($2 + 16)) whitenoise \
        remix 1v0.6,2v0.2,3v0.07 lowpass 5000 fade t 0.001 fade l 0 0.16 0.158
}

coin() {
    voice "$1" 3 synth 0.5 sine %"$2" sine %$(($2 + 6)).7 sine %$(($2 + 15)).3 \
        remix 1v0.4,2v0.3,3v0.15 fade t 0.001 fade l 0 0.5 0.49
}

# swoosh OUT FROM_HZ TO_HZ LENGTH: a band of noise that glides.
swoosh() {
    local length=$(seconds "$4")
    voice "$1" 1 synth "$length" whitenoise vol 0.5 lowpass 350 synth "$length" sine fmod "$2/$3" \
        fade h "$(seconds $(($4 * 6 / 10)))" "$length" "$(seconds $(($4 * 39 / 100)))"
}

# burst OUT LOW_HZ HIGH_HZ LENGTH: noise that starts at once and dies away.
burst() {
    local length=$(seconds "$4")
    voice "$1" 1 synth "$length" pinknoise vol 0.5 highpass "$2" lowpass "$3" \
        fade t 0.002 fade l 0 "$length" "$(seconds $(($4 - 3)))"
}

# rumble OUT HIGH_HZ LENGTH: fire, or thunder far away.
rumble() {
    local length=$(seconds "$3")
    voice "$1" 1 synth "$length" pinknoise vol 0.5 highpass 70 lowpass "$2" tremolo 7 45 tremolo 17 35 \
        fade t 0.08 "$length" "$(seconds $(($3 * 3 / 4)))"
}

# cry OUT FROM_HZ TO_HZ LENGTH VOWEL_HZ FLUTTER_HZ BREATH: a throat. The breath is from 0 to 0.5.
cry() {
    local length=$(seconds "$4")
    voice "$1" 2 synth "$length" sawtooth "$2:$3" pinknoise remix "1v0.1,2v$7" vol 0.3 \
        equalizer "$5" 2q 14 equalizer $(($5 * 5 / 2)) 3q 9 lowpass $(($5 * 3)) tremolo "$6" 55 \
        fade h "$(seconds $(($4 / 5)))" "$length" "$(seconds $(($4 / 2)))"
}

thunder() {
    local LAYERS=()
    at 0 70 burst 1500 9000 400
    at 45 100 burst 300 6000 1300
    at 50 70 drum -26
    at 90 65 rumble 420 1300
    mix "$1" norm -3
}

# The time line.

# lay TIME GAIN FILE
lay() { LAYERS+=("$*"); }

# mix OUT EFFECT...: each layer becomes a channel, delayed to its time; the channels are then summed.
mix() {
    local layer time gain file files=() delays=() gains=() sum
    for layer in "${LAYERS[@]}"; do
        read -r time gain file <<<"$layer"
        files+=("$file")
        delays+=($((time * RATE / 1000))s)
        gains+=("${#files[@]}v$((gain * 2))e-3")
    done
    printf -v sum '%s,' "${gains[@]}"
    ((${#files[@]} > 1)) && files=(-M "${files[@]}")
    sox "${files[@]}" "$1" delay "${delays[@]}" remix -m "${sum%,}" "${@:2}"
}

# at TIME GAIN INSTRUMENT ARGUMENT...
at() {
    local IFS=_
    local file="${*:3}.wav"
    IFS=' '
    [[ -f $file ]] || "$3" "$file" "${@:4}"
    lay "$1" "$2" "$file"
}

# bar OUT INSTRUMENT STEP...: a step is a degree of the scale (1 2 3 5 6), raised an octave by each ' and lowered
# by each comma; "-" holds the note before it and "." is a rest.
bar() {
    local out=$1 instrument=$2 steps=("${@:3}") scale=(0 0 2 4 5 7 9 11) LAYERS=() index held
    for index in "${!steps[@]}"; do
        local note=${steps[index]}
        [[ $note == [-.] ]] && continue
        local up=${note//[^\']/} down=${note//[^,]/}
        for ((held = 1; ; held++)); do [[ ${steps[index + held]:-} == - ]] || break; done
        at $((index * STEP)) $((index % 2 ? 78 : 100)) "$instrument" \
            $((TONIC + scale[${note:0:1}] + 12 * (${#up} - ${#down}))) $((held * STEP))
    done
    mix "$out" vol 2
}

# play TIME GAIN INSTRUMENT "BAR | BAR | ..."
play() {
    local time=$1 bars text steps
    IFS='|' read -ra bars <<<"${4//$'\n'/|}"
    for text in "${bars[@]}"; do
        read -ra steps <<<"$text"
        if [[ $text == *[1-7]* ]]; then
            local file="$3 $TONIC $STEP ${steps[*]}.wav"
            [[ -f $file ]] || bar "$file" "$3" "${steps[@]}"
            lay "$time" $(($2 * 5 / 2)) "$file"
        fi
        time=$((time + ${#steps[@]} * STEP))
    done
}

# effect OUT LENGTH PEAK_DB REVERBERANCE
effect() {
    local length=$(seconds "$2")
    mix dry.wav
    sox dry.wav -C 4 "$1" pad 0 "$length" reverb "$4" 50 70 0 10 -4 highpass 35 \
        fade h 0 "$length" "$(seconds $(($2 / 4)))" norm "$3"
}

# loop OUT STEPS: what still rings after the last step is laid over the start, so the seam cannot be heard.
loop() {
    local length=$(seconds $(($2 * STEP)))
    mix dry.wav
    sox dry.wav wet.wav pad 0 4 channels 2 reverb 72 55 100 100 25 -2 highpass 40
    sox -m "|sox -V1 wet.wav -p trim 0 $length" "|sox -V1 wet.wav -p trim $length" -C 4 "$1" norm -12
}
