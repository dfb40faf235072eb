# A level is gained: a sweep up the zither that ends in bells.
source "$(dirname "$0")/../../_instruments.sh"

STEP=50
at 0 22 swoosh 500 4000 550
play 0 55 zither "1, 2, 3, 5, 6, 1 2 3 5 6"
at 520 80 bell 15
at 600 55 bell 22
at 680 35 bell 27
effect "$1" 1600 -4 50
