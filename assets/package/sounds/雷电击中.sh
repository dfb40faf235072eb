# Lightning strikes an island.
source "$(dirname "$0")/../../_instruments.sh"

at 0 100 thunder
at 170 55 burst 900 8000 500
at 350 40 rumble 260 1300
effect "$1" 1700 -3 55
