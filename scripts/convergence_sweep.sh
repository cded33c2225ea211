#!/usr/bin/env bash
# Convergence sweep: flop spots of every board texture (ace-high, paired, monotone, connected) x
# narrow and wide ranges x stacks on both sides of the all-in boundaries of the bet tree, in
# hold'em and short deck, raked and not; each solved by the session driver for a fixed number of
# iterations without an early stop. Prints one line per spot: its exploitability in % of the pot.
#
#   scripts/convergence_sweep.sh BUILD_DIR [ITERATIONS] [THREADS]
#
# SWEEP_VARIANTS, SWEEP_TEXTURES, SWEEP_WIDTHS, SWEEP_STACKS and SWEEP_RAKES (space-separated)
# narrow it to a part of the table, e.g. to run the decks side by side or leave out the slow
# hold'em wide spots.
#
# Pot 20; bets of half the pot and raises of half the pot on every street make the stack at which
# a line first turns into an all-in fall between 85 and 95 (and, with turn bets of 75 %, near 45):
# the stacks sit on both sides of those.
set -euo pipefail
build=${1:?build directory}
iterations=${2:-300}
threads=${3:-2}
driver=$build/bench/session_driver
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A boards_holdem=([ace-high]=Ad7c2h [paired]=8s8d3c [monotone]=Kh9h4h [connected]=9h8d7c)
declare -A boards_short=([ace-high]=Ad7c6h [paired]=8s8d6c [monotone]=Kh9h6h [connected]=9h8d7c)
declare -A ranges=(
  [narrow]="QQ+,AKs,AKo,A5s:0.5,KQs:0.25|TT+,AQs+,AKo,KQs"
  [wide]="66+,A8s+,K9s+,QTs+,JTs,T9s,98s,ATo+,KJo+|22+,A2s+,K7s+,Q8s+,J8s+,T8s+,97s+,87s,76s,A8o+,KTo+,QTo+,JTo")
read -r -a variants <<< "${SWEEP_VARIANTS:-holdem shortdeck}"
read -r -a textures <<< "${SWEEP_TEXTURES:-ace-high paired monotone connected}"
read -r -a widths <<< "${SWEEP_WIDTHS:-narrow wide}"
read -r -a stacks <<< "${SWEEP_STACKS:-44 46 89 90 91 120}"
read -r -a rakes <<< "${SWEEP_RAKES:-none 5/3}"

printf '%-9s %-10s %-6s %-6s %-9s %s\n' variant texture ranges stack rake "exploitability % of pot"
for variant in "${variants[@]}"; do
  for texture in "${textures[@]}"; do
    if [[ $variant == holdem ]]; then board=${boards_holdem[$texture]}; else board=${boards_short[$texture]}; fi
    for width in "${widths[@]}"; do
      oop=${ranges[$width]%%|*}
      ip=${ranges[$width]##*|}
      for stack in "${stacks[@]}"; do
        for rake in "${rakes[@]}"; do
          spot=$work/spot
          {
            echo "variant = $variant"; echo "board = $board"; echo "starting_street = flop"
            echo "starting_pot = 20"; echo "effective_stack = $stack"
            echo "oop_range = $oop"; echo "ip_range = $ip"
            for seat in oop ip; do
              echo "${seat}_flop_bet_sizes = 50"; echo "${seat}_flop_raise_sizes = 50"
              echo "${seat}_turn_bet_sizes = 75"; echo "${seat}_turn_raise_sizes = 50"
              echo "${seat}_river_bet_sizes = 75"; echo "${seat}_river_raise_sizes = 75"
            done
            echo "max_iterations = $iterations"; echo "target_exploitability_pct_of_pot = 0"
            if [[ $rake != none ]]; then echo "rake_percent = ${rake%/*}"; echo "rake_cap = ${rake#*/}"; fi
          } > "$spot"
          pct=$("$driver" --threads "$threads" --max-iterations "$iterations" "$spot" 2>/dev/null |
                sed -n 's/.*"exploitability_pct_of_pot": \([-0-9.e]*\).*/\1/p')
          printf '%-9s %-10s %-6s %-6s %-9s %s\n' "$variant" "$texture" "$width" "$stack" "$rake" "${pct:-failed}"
        done
      done
    done
  done
done
