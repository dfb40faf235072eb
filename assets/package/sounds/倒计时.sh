# One second of the countdown.
source "$(dirname "$0")/../../_instruments.sh"

at 0 100 woodblock 7
at 0 45 bell 19
effect "$1" 350 -6 10
