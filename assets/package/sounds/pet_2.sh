# The qilin whinnies, and its bells ring.
source "$(dirname "$0")/../../_instruments.sh"

at 0 70 cry 480 900 240 1100 13 0.03
at 140 100 cry 900 420 750 1100 12 0.03
at 600 30 bell 22
at 720 25 bell 27
effect "$1" 1300 -6 45
