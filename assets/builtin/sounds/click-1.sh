# A button: one tap on a woodblock.
source "$(dirname "$0")/../../_instruments.sh"

at 0 100 woodblock 12
at 12 35 woodblock 19
effect "$1" 120 -5 5
