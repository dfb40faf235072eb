# A stake is placed: a gust, and two rising strings.
source "$(dirname "$0")/../../_instruments.sh"

at 0 35 swoosh 500 2000 200
at 110 90 zither -2
at 210 100 zither 5
at 210 25 coin 29
effect "$1" 750 -6 25
