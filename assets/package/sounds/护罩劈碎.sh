# A shield shatters and its shards rain down.
source "$(dirname "$0")/../../_instruments.sh"

at 0 100 burst 1200 11000 900
at 0 45 drum -14
for ((shard = 0; shard < 12; shard++)); do
    at $((shard * shard * 4 + shard * 12)) $((45 - shard * 3)) coin $((26 + shard * 7 % 13))
done
effect "$1" 1150 -4 40
