# The realm game: watchful bells and zither over a night watchman's block, in the shang mode on G.
source "$(dirname "$0")/../../_instruments.sh"

TONIC=-4 STEP=340
play 0 40 bell "
    2' . . 6 1' . 2' . | 5' . 3' 2' 6 . . . | 1' . . 6 5 . 6 1' | 2' . . . . . . .
    . . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . 6 1'
    2' . . 6 1' . 2' . | 5' . 6' 5' 3' . . . | 2' . 1' 6 5 . 1' . | 2' . . . . . . ."
play 10880 30 flute "6 - - 1' 2' - 3' - | 5' - 3' - 2' - 1' - | 6 - 1' 6 5 - 3 5 | 6 - - - - - . ."
for start in 0 10880 21760; do
    play $start 44 zither "2, . 6, 2 . 6, 1 2 | 2, . 6, 2 . 6, 3 2 | 1, . 5, 1 . 5, 6, 1 | 2, . 6, 2 . 1 6, 5,"
    play $start 36 bass "2,, . . . . . . . | 2,, . . . . . 6,, . | 1,, . . . . . . . | 2,, . . . 6,, . . ."
    play $start 13 woodblock ". . 2' . . . 2' . | . . 2' . . . 2' 6 | . . 2' . . . 2' . | . . 2' . 6 6 2' ."
done
loop "$1" 96
