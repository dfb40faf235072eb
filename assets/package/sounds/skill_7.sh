# The golden palm: a chant swells, and three blows fall like temple gongs.
source "$(dirname "$0")/../../_instruments.sh"

at 0 30 drone -17 2200
for hit in 600 2100 3100; do
    at $((hit - 400)) 35 swoosh 1200 250 420
    at $hit 90 drum -24
    at $hit 80 gong $((-12 - hit / 600))
done
effect "$1" 4300 -3 45
