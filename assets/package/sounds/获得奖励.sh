# A reward: four bright bells and a chink of coins.
source "$(dirname "$0")/../../_instruments.sh"

STEP=90
play 0 70 bell "3 5 6 . 3'"
at 360 35 coin 31
at 440 25 coin 34
effect "$1" 1150 -6 35
