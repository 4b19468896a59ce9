# Sourced (after lib.sh) by the tests that save two puzzles to one name.
# make_two_puzzles writes, in the current directory, FIRST.RTL/.RTD, a
# 50 x 60 grid of capitals A with its row words, and SECOND.RTL/.RTD of
# capitals B, so that the two are told apart in every byte; ALONE_FIRST and
# ALONE_SECOND are each saved by lattice-convert undisturbed, the pairs a
# save must leave.
make_puzzle() {  # make_puzzle LETTER NAME
  awk -v l="$1" 'BEGIN { for (r = 0; r < 50; r++) { for (c = 0; c < 60; c++) printf "%s", l; printf "\r\n" } }' > "$2.RTL"
  awk -v l="$1" 'BEGIN { printf "-\r\n"; for (r = 0; r < 50; r++) { for (c = 0; c < 60; c++) printf "%s", l; printf "=Row %d\r\n", r }
                         printf "|\r\n" }' > "$2.RTD"
}
make_two_puzzles() {
  make_puzzle A FIRST
  make_puzzle B SECOND
  local kind
  for kind in FIRST SECOND; do
    run lattice-convert "$kind.RTL" "ALONE_$kind.RTL"
    expect_eq "$kind alone" 0 "$code"
  done
}
