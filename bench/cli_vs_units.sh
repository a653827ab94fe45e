#!/usr/bin/env bash
# Times the command-line converter against GNU units in the same run: --version, one
# conversion per process, and a batch of 100,000 conversions read from standard input. Runs
# are interleaved (quantix, units, quantix, units, ...); the medians are reported with their
# ratios.
#
# Usage: bench/cli_vs_units.sh [path/to/quantix] [runs]
# Build first (scripts/run.sh or cmake --build build); GNU units: apt-get install units.
set -euo pipefail
cd "$(dirname "$0")/.."
quantix=${1:-build/bin/quantix}
runs=${2:-7}
command -v units >/dev/null || { echo "GNU units is not installed (apt-get install units)" >&2; exit 1; }
[ -x "$quantix" ] || { echo "no program at $quantix: build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same 100,000 conversions for both programs: length, mass, volume and temperature.
for ((i = 1; i <= 25000; i++)); do
  printf '%d\tfeet\tmeters\n%d.5\tpounds\tkilograms\n%d\tgallons (US)\tliters\n%d\tdegrees Fahrenheit\tdegrees Celsius\n' \
    "$i" "$i" "$i" "$i"
done >"$work/quantix.txt"
for ((i = 1; i <= 25000; i++)); do
  printf '%d ft\nm\n%d.5 lb\nkg\n%d gallon\nliter\ntempF(%d)\ntempC\n' "$i" "$i" "$i" "$i"
done >"$work/units.txt"

# Seconds of wall time of one command (its output discarded).
seconds() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo "scale=6; ($end - $start) / 1000000000" | bc
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

version_q=() version_u=() one_q=() one_u=() batch_q=() batch_u=()
for ((r = 0; r <= runs; r++)); do # the first round warms the caches and is not counted
  vq=$(seconds "$quantix" --version)
  vu=$(seconds units --version)
  q1=$(seconds "$quantix" --convert 5 feet meters)
  u1=$(seconds units -t '5 ft' m)
  qb=$(seconds sh -c "\"$quantix\" --convert - <\"$work/quantix.txt\"")
  ub=$(seconds sh -c "units -t <\"$work/units.txt\"")
  if ((r > 0)); then
    version_q+=("$vq"); version_u+=("$vu"); one_q+=("$q1"); one_u+=("$u1")
    batch_q+=("$qb"); batch_u+=("$ub")
  fi
done

report() {
  local name=$1 q u
  q=$(printf '%s\n' "${@:2:$runs}" | median)
  u=$(printf '%s\n' "${@:$((runs + 2))}" | median)
  printf '%-28s quantix %8.4f s   units %8.4f s   quantix/units %6.2f\n' "$name" "$q" "$u" \
    "$(echo "scale=4; $q / $u" | bc)"
}
echo "medians of $runs interleaved runs"
report "--version" "${version_q[@]}" "${version_u[@]}"
report "one conversion per call" "${one_q[@]}" "${one_u[@]}"
report "100,000 lines, one process" "${batch_q[@]}" "${batch_u[@]}"
# Both batches give the same numbers (to the 6 significant digits GNU units prints by default).
paste <("$quantix" --convert - <"$work/quantix.txt" | head -4) \
      <(units -t <"$work/units.txt" | head -4)
