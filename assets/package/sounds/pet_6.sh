# The tiger roars.
source "$(dirname "$0")/../../_instruments.sh"

at 0 70 cry 80 135 300 550 34 0.4
at 150 100 cry 135 62 900 620 29 0.5
at 150 45 rumble 1100 950
effect "$1" 1250 -4 30
