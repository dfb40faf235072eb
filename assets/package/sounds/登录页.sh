# The login screen: a slow zither among the peaks, answered by a flute, in the yu mode on A.
source "$(dirname "$0")/../../_instruments.sh"

TONIC=-9 STEP=500
play 0 70 zither "
    6 - - 1' 3' - 2' 1' | 6 - 5 6 3 - - - | 5 - 6 1' 2' - 3' 5' | 3' - - - . 2' 1' 5
    6, 3 6 . 1' . 6 . | 1 5 1' . 3' . 1' . | 2 6 2' . 5, 2 5 . | 6, 3 6 . 3' 2' 1' 5"
play 16000 36 flute "6' - - 5' 3' - 5' 6' | 1'' - 6' 5' 3' - - . | 2' - 3' 5' 2' - 1' - | 6 - - - - - . ."
STEP=4000
play 0 12 drone "6, | 6, | 1 | 6, | 6, | 1 | 2 | 6,"
play 0 42 bass "6,, | 3, | 1, | 6,, | 6,, | 1, | 2, | 6,,"
play 3000 14 bell ". 3'' . 6'' | . 5'' . ."
at 0 22 gong -24
loop "$1" 8
