# Flying swords: steel is drawn, then three flights strike.
source "$(dirname "$0")/../../_instruments.sh"

at 0 40 swoosh 2500 6000 350
at 250 35 bell 27
for hit in 800 2000 2500; do
    at $((hit - 260)) 70 swoosh 4500 1200 280
    at $hit 55 coin $((22 + hit / 500))
    at $hit 70 burst 700 7000 350
done
effect "$1" 3000 -4 35
