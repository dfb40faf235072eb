# Coins fall and settle.
source "$(dirname "$0")/../../_instruments.sh"

at 0 100 coin 29
at 70 80 coin 33
at 160 90 coin 27
at 215 60 coin 31
at 310 65 coin 34
at 370 45 coin 29
at 415 35 coin 32
at 450 22 coin 33
effect "$1" 750 -7 20
