# A draw of the lottery: the vessel rattles faster and faster, and after a second its lid flies off.
source "$(dirname "$0")/../../_instruments.sh"

for knock in 150 300 440 570 690 800 900; do
    at $knock $((25 + knock / 30)) woodblock $((knock / 100 - 10))
    at $((knock + 30)) 14 coin $((28 + knock % 7))
done
at 1000 70 gong -2
at 1000 35 swoosh 500 4000 500
STEP=60
play 1100 45 zither "1 2 3 5 6 1' 2' 3'"
effect "$1" 2000 -5 40
