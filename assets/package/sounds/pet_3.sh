# The dragon's long call.
source "$(dirname "$0")/../../_instruments.sh"

at 0 80 cry 130 310 600 850 27 0.15
at 350 100 cry 310 140 1100 950 23 0.2
at 350 55 cry 205 92 1100 600 31 0.1
effect "$1" 1800 -5 65
