# An alert: two small bells, a fourth apart.
source "$(dirname "$0")/../../_instruments.sh"

at 0 80 bell 10
at 85 100 bell 15
effect "$1" 650 -9 25
