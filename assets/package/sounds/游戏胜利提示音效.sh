# A game is won: a short fanfare.
source "$(dirname "$0")/../../_instruments.sh"

STEP=140
play 0 60 flute "5 6 1' - 6 1' 2' - 1' - - - -"
play 0 70 zither "1, 5, 1 . 6, 1 2 . 1 3 5 1'"
play 0 55 drum "1,, . 1,, . . . 1,, . 1,,"
at 1120 45 gong -9
effect "$1" 2400 -4 40
