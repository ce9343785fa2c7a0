# The instruments of recipes.txt. Each plays one note as two or more voices (see make_sounds):
#   tone  WAVE RATIO SHARE DB ENVELOPE [EFFECT...]
#   noise RATIO Q    SHARE DB ENVELOPE [EFFECT...]
# RATIO multiplies the note's pitch and SHARE its length.

# A hollow wood block.
play_wood() {
  tone sine 1 1 0 struck
  tone sine 2.57 0.45 -8 struck
  noise 3 1.2 0.2 -9 struck
}

# A seed pod bursting; best with a falling glide.
play_pop() {
  tone sine 1 1 0 struck
  noise 2.5 1 0.35 -7 struck
}

# Paper, straw or leaves: two flutters that never line up.
play_rustle() {
  noise 1 0.8 1 0 held tremolo 31 85 tremolo 13 50
  noise 1.9 1.5 0.7 -6 held tremolo 47 95
}

# Something dry giving way: a stalk, a crust, a spadeful of soil.
play_crunch() {
  noise 1 0.9 1 0 struck tremolo 67 80
  noise 0.35 1.5 0.7 -4 struck
}

# A small bell, whose upper partials die first.
play_bell() {
  tone sine 1 1 0 struck
  tone sine 2.01 0.6 -11 struck
  tone sine 2.76 0.4 -10 struck
  tone sine 4.07 0.2 -18 struck
}

# A dented pot: crowded partials and no clear note.
play_tin() {
  tone sine 1 1 0 struck
  tone sine 1.47 0.8 -2 struck
  tone sine 2.09 0.6 -4 struck
  tone sine 3.38 0.4 -8 struck
  noise 4 1 0.15 -5 struck
}

# A plucked string, bright at first and then round.
play_pluck() {
  tone triangle 1 1 0 struck
  tone sine 2 0.7 -7 struck
  tone sawtooth 1 0.35 -6 struck lowpass 2600
}

# A skin drum, with enough overtone to carry on a small speaker.
play_drum() {
  tone sine 1 1 0 struck
  tone sine 1.59 0.6 -6 struck
  tone sine 2.65 0.4 -10 struck
  noise 6 0.7 0.25 -9 struck
}

# A gong, whose shimmer blooms after the stroke.
play_gong() {
  tone sine 1 1 0 struck
  tone sine 2.02 1 -3 struck tremolo 4 40
  tone sine 2.74 0.8 -5 struck
  tone sine 4.13 0.6 -9 struck tremolo 6 50
  tone sine 5.43 0.45 -20 swell tremolo 7 40
  noise 5 1 0.08 -10 struck
}

# Air rushing past; a glide hands over from a band at the first pitch to one at the second.
play_whoosh() {
  noise 1 1.6 0.65 -2 swell
  noise "$end_pitch / $pitch" 1.6 1 0 swell
}

# A drop or a bubble; best with a rising glide.
play_drop() {
  tone sine 1 1 0 struck
  tone sine 2 0.3 -20 struck
}

# Earth, thunder or a blast rolling away.
play_rumble() {
  noise 1 0.8 1 0 struck tremolo 11 45
  noise 3.5 0.7 0.6 -6 struck tremolo 17 40
}

# A crackling spark.
play_zap() {
  tone sawtooth 1 1 0 held lowpass 2800 tremolo 58 85
  noise 4 1 0.8 -7 held tremolo 83 100
}

# A breathy reed pipe; low down, a horn.
play_reed() {
  tone square 1 1 0 held lowpass 1400 tremolo 5.5 20
  tone sine 2 1 -9 held
  noise 3 2 0.7 -21 held
}

# A rough throat, or an engine.
play_growl() {
  tone sawtooth 1 1 0 held equalizer 520 2q 9 lowpass 1200 tremolo 27 75
  noise 5 1.2 1 -7 held tremolo 27 80
}
