#!/usr/bin/env bash
# Usage: random_play_test.sh RANDOM_PLAY
# Two processes, with their memory laid out differently, that play the same seeds pass and end in the same state.
set -euo pipefail
program=$1

play() {
    "$program" --seed 21 --seeds 3 --minutes 2 2>/dev/null | sed 's/ in [0-9]* s,/,/'
}

first=$(play) || { echo "random play failed: $first" && exit 1; }
second=$(play) || { echo "random play failed: $second" && exit 1; }
[[ $(grep -c '^seed ' <<<"$first") == 3 ]] || { echo "the runs did not end: $first" && exit 1; }
[[ $first == "$second" ]] || { diff <(echo "$first") <(echo "$second"); exit 1; }
