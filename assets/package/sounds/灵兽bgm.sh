# The pets: a skipping tune in six-eight for zither and bells, in the zhi mode on G.
source "$(dirname "$0")/../../_instruments.sh"

TONIC=3 STEP=280
play 0 60 zither "
    5, . 6, 1 . 2 | 3 5 3 2 . . | 1 . 2 3 2 1 | 6, 1 6, 5, . .
    5, . 6, 1 . 2 | 3 5 6 5 . 3 | 2 3 2 1 . 6, | 5, . . . . ."
play 13440 32 flute "
    5 - 6 1' - 6 | 5 6 5 3 - . | 2 - 3 5 - 3 | 2 3 1 2 - .
    5 - 6 1' - 2' | 1' 6 5 3 - 5 | 2 3 2 1 - 6, | 5, - - - . ."
play 0 15 bell "
    . . . . . . | . . . . 5 2' | . . . . . . | . . . . 2' 5 | . . . . . . | . . . . . . | . . . . . . | . 5 6 1' 2' 5'"
TONIC=-9
for start in 0 13440; do
    play $start 36 zither "
        5, . 2 5 . 2 | 1 . 5 5, . 2 | 1 . 5 3 . 5 | 2 . 6 5, . 2
        5, . 2 5 . 2 | 6, . 3 1 . 5 | 2 . 6 6, . 3 | 5, . 2 5 . ."
done
for ((bar = 0; bar < 16; bar++)); do play $((bar * 6 * STEP)) 13 woodblock "5' . . 2'' . 2''"; done
loop "$1" 96
