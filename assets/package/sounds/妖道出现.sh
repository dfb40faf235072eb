# The demon shows itself: a crash and a falling laugh.
source "$(dirname "$0")/../../_instruments.sh"

at 0 80 thunder
at 0 60 gong -18
for laugh in 0 1 2 3; do
    at $((300 + laugh * 210)) $((75 - laugh * 10)) cry $((190 - laugh * 18)) $((140 - laugh * 15)) 200 750 32 0.15
done
effect "$1" 1700 -3 60
