# The island game: a grave flute over drums and a gathering storm, in the yu mode on E.
source "$(dirname "$0")/../../_instruments.sh"

TONIC=-2 STEP=430
play 0 40 flute "
    6, - - - 3 - - - | 2 - 3 2 1 - 6, - | 1 - - 2 3 - 5 - | 3 - - - - - . .
    6 - - - 5 - 6 1' | 6 - 5 - 3 - - . | 2 - 5 3 2 - 1 5, | 6, - - - - - . ."
TONIC=-14
play 0 46 zither "
    6, 6, 3 6, 6 . 3 5 | 2 2 6 2 6, . 3 6 | 1 1 5 1 1' . 5 6 | 3 3 6 3 2' 1' 6 5
    6, 6, 3 6, 6 . 3 5 | 1 1 5 1 1' . 5 6 | 2 2 6 2 5, . 2 5 | 6, 6, 3 6, 6 5 3 1"
for start in 0 13760; do
    play $start 36 drum "6, . . 6, . . 2 . | 6, . . . . . 2 . | 6, . . 6, . . 2 . | 6, . . . 2 2 6, 6,"
    at $start 30 gong -29
done
STEP=3440
play 0 13 drone "6, | 2 | 1 | 6, | 6, | 1 | 2 | 6,"
loop "$1" 8
