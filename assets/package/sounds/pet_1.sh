# The ox lows.
source "$(dirname "$0")/../../_instruments.sh"

at 0 60 cry 105 150 450 320 5 0.02
at 230 100 cry 150 108 950 520 6 0.03
effect "$1" 1350 -6 30
