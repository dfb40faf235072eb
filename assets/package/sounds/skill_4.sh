# Heavenly thunder: the air hums, then four bolts fall.
source "$(dirname "$0")/../../_instruments.sh"

at 0 30 cry 60 140 600 1800 45 0.2
for hit in 560 1260 2260 2860; do at $hit $((65 + hit / 90)) thunder; done
effect "$1" 4000 -3 45
