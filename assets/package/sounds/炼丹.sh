# The furnace: its lid closes, the fire catches and the brew bubbles.
source "$(dirname "$0")/../../_instruments.sh"

at 0 70 gong -5
at 0 50 woodblock -10
at 100 55 swoosh 200 900 500
at 400 65 rumble 900 1600
for ((bubble = 0; bubble < 8; bubble++)); do
    pitch=$((300 + bubble * 170 % 290))
    at $((650 + bubble * 135 + bubble % 3 * 30)) 28 cry $pitch $((pitch * 2)) 60 400 1 0
done
effect "$1" 2100 -5 30
