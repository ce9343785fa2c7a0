#!/usr/bin/env bash
# Usage: playtest_test.sh PLAYTEST
# The real program answers each line before it reads the next, and keeps a profile between runs.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

coproc "$program" --seed 7 --profile profile --region 0
playtest=$COPROC_PID
commands=${COPROC[1]}
answers=${COPROC[0]}

expect() {
    local answer="no answer"
    printf '%s\n' "$1" >&"$commands"
    read -r -t 60 answer <&"$answers" || true
    [[ $answer == "$2"* ]] || { echo "'$1' gave: $answer" && exit 1; }
}

expect 'run 0' '{"scene":"场景_加载","errors":0}'
expect 'run 1' '{"scene":"场景_主界面","errors":0}'
expect 'host' '{"calls":["ShieldInit"]}'
expect $'\xff\xfe' '{"error":'
expect 'screenshot missing/menu.png' '{"error":'
expect 'screenshot main menu.png' '{}'
expect 'store Coin 250' '{"value":250}'
exec {commands}>&-
wait "$playtest"

[[ $(identify -format '%wx%h' 'main menu.png') == 1280x720 ]]
[[ $("$program" --profile profile <<<'store Coin') == '{"value":250}' ]]
[[ $("$program" <<<'store Coin') == '{"value":null}' ]]
[[ $("$program" --seed 18446744073709551615 <<<'run 0') == '{"scene":"场景_加载","errors":0}' ]]
if "$program" --seed -1 </dev/null 2>/dev/null; then echo "a negative seed was taken" && exit 1; fi
if "$program" --profile '' </dev/null 2>/dev/null; then echo "an empty profile was taken" && exit 1; fi
