# Raging flame: a fire catches, roars and bursts four times.
source "$(dirname "$0")/../../_instruments.sh"

at 0 60 swoosh 200 1000 750
at 500 55 rumble 1300 2900
for hit in 800 2000 2300 2900; do
    at $hit 100 burst 100 2400 1100
    at $hit 45 drum -24
done
for spark in 930 1110 1190 1460 1620 1770 2170 2540 2690; do at $spark 30 burst 2500 8000 60; done
effect "$1" 3500 -4 30
