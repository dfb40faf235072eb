# The demon draws near: a sour drone and a heartbeat.
source "$(dirname "$0")/../../_instruments.sh"

at 0 45 drone -22 1400
at 100 40 drone -16 1300
at 0 40 swoosh 1500 250 1600
for beat in 300 1100 1800; do
    at $beat 80 drum -26
    at $((beat + 220)) 55 drum -28
done
effect "$1" 2700 -4 60
