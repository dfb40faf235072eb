# The tortoise grunts twice and its snake hisses.
source "$(dirname "$0")/../../_instruments.sh"

at 0 100 cry 88 66 380 380 16 0.05
at 380 90 cry 78 56 520 330 14 0.05
at 750 25 swoosh 5200 6500 550
effect "$1" 1450 -5 35
