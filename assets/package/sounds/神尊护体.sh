# The god's protection: a temple gong and a halo of bells.
source "$(dirname "$0")/../../_instruments.sh"

STEP=120
at 0 80 gong -9
at 0 35 drone 3 1300
play 150 35 bell "1 5 1' 3' 5'"
effect "$1" 2200 -5 65
