# Ice spikes: a cold wind, and crystal that cracks three times.
source "$(dirname "$0")/../../_instruments.sh"

at 0 35 swoosh 5000 2200 650
at 1200 22 swoosh 2200 5000 900
for hit in 600 2100 3100; do
    at $hit 90 burst 2200 10000 450
    at $hit 30 woodblock 3
    for shard in 0 1 2 3; do at $((hit + shard * 45)) 30 coin $((38 - shard * 3)); done
done
effect "$1" 3700 -4 55
