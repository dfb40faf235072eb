# The plain attack: a blade cuts the air and lands.
source "$(dirname "$0")/../../_instruments.sh"

at 0 100 swoosh 900 3600 140
at 95 70 burst 500 6000 350
at 100 45 drum -17
at 100 22 coin 27
effect "$1" 450 -6 15
