# The vermilion bird chirps twice and trills.
source "$(dirname "$0")/../../_instruments.sh"

at 0 70 cry 1300 2100 120 1900 1 0
at 160 80 cry 1400 2300 120 1900 1 0
at 330 100 cry 2300 1350 620 1900 19 0.01
effect "$1" 1200 -10 50
