# The lotus of blades: a zither sweep opens it, and its winds whirl.
source "$(dirname "$0")/../../_instruments.sh"

STEP=55
play 0 45 zither "5, 6, 1 2 3 5 6 1'"
for hit in 600 2100 3100; do
    at $((hit - 350)) 45 swoosh 700 2600 400
    at $((hit - 50)) 50 swoosh 3000 900 330
    play $hit 35 zither "1' 5 3"
done
effect "$1" 3800 -4 45
