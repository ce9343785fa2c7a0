#!/usr/bin/env bash
# Usage: xvfb-run window_test.sh GAME
# The real program must open its window, draw, log no error and end when it is asked to.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
cd "$scratch"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --profile profile 2>log &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    cat log
    echo "$1"
    exit 1
}

# A blank or flat window has a handful of colours; any real screen has hundreds.
drawn() {
    local window
    window=$(xdotool search --onlyvisible --pid "$game") || return 1
    (($(import -silent -window "$window" -format %k info:) > 100))
}

until drawn; do
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    ((SECONDS < 60)) || fail "the game drew nothing"
    sleep 0.2
done
sleep 2 # Past the loading scene.
drawn || fail "the main menu drew nothing"

kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"
if grep -q '^error:' log; then fail "the game logged an error"; fi

# With no display that it can reach (here a Wayland one that is not there), or with an option that it does not
# know, it fails and says why in one line, whatever the libraries beneath it would have said.
refuses() {
    local status=0
    timeout 20 "$@" >/dev/null 2>refusal || status=$?
    cp refusal log
    ((status != 0)) && (($(wc -l <refusal) == 1))
}
refuses env -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=nowhere "$program" --profile profile || fail "without a display it did not refuse in one line"
refuses "$program" --no-such-option || fail "an unknown option was not refused in one line"
# Nor does it take a value that it would quietly turn into another: an empty profile keeps nothing, and a seed
# out of range or with a sign would wrap.
for refused in '--profile=' '--seed=-1' '--seed=+7' '--seed=18446744073709551616' '--seed=99999999999999999999999'; do
    refuses "$program" "${refused%%=*}" "${refused#*=}" || fail "$refused was not refused in one line"
    grep -q -- "${refused%%=*}" refusal || fail "the refusal of $refused did not name the option"
done
