#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang in build-fuzz and runs each in turn for
# a given time, one at a time, starting from its seed corpus. New inputs are kept in
# build-fuzz/corpus/<harness>; an input that breaks an invariant or trips a sanitizer is
# saved as build-fuzz/findings/<harness>-crash-* and the script ends with an error.
# Usage: scripts/fuzz.sh [seconds per harness, default 300] [harness...]
# With FUZZ_JOBS=N (default 1) N harnesses run at the same time, each on one core.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
shift || true
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=(numbertext keyfilter pictures factors nonlinear unitsource rtf convdef
             import batchline values suggest quantity query)
fi

# The length of the inputs, where the fuzzer's own choice (from the seeds' sizes, grown
# slowly) does not fit: the non-linear pairs read at most 128 bytes; the command line takes a
# line, a value or a name of up to 1 MB, tried at any length from the start.
length_options() {
  case "$1" in
    nonlinear) echo "-max_len=128" ;;
    batchline | values | suggest) echo "-max_len=1048576 -len_control=0" ;;
    query) echo "-max_len=65536" ;;
    *) echo "" ;;
  esac
}

scripts/install-deps.sh fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DQUANTIX_FUZZ=ON -DQUANTIX_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target "${harnesses[@]/#/fuzz_}"

mkdir -p build-fuzz/findings build-fuzz/logs
summary=build-fuzz/logs/summary.txt
: >"$summary"
status=0
# One harness for the given time; its line of the summary goes to build-fuzz/logs/<h>.line.
run_one() {
  local h=$1 log="build-fuzz/logs/$1.log" result lengths execs last cov ft corp
  mkdir -p "build-fuzz/corpus/$h"
  echo "== $h: ${seconds} s"
  read -r -a lengths <<<"$(length_options "$h")"
  if ASAN_OPTIONS=detect_leaks=0:max_free_fill_size=4096:free_fill_byte=85 build-fuzz/fuzz/"fuzz_$h" "build-fuzz/corpus/$h" "fuzz/corpus/$h" \
      -max_total_time="$seconds" "${lengths[@]}" -print_final_stats=1 -timeout=10 \
      -rss_limit_mb=1024 \
      -artifact_prefix="build-fuzz/findings/$h-" >"$log" 2>&1; then
    result=ok
  else
    result="FINDING (see $log)"
  fi
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9a-zA-Z]*\).*/\1/p' <<<"$last")
  printf '%-11s %6ss  executions %-10s coverage %-5s features %-6s corpus %-10s %s\n' \
    "$h" "$seconds" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$result" \
    >"build-fuzz/logs/$h.line"
}

jobs_at_once=${FUZZ_JOBS:-1}
running=0
for h in "${harnesses[@]}"; do
  run_one "$h" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs_at_once" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true
for h in "${harnesses[@]}"; do
  cat "build-fuzz/logs/$h.line" | tee -a "$summary"
  grep -q 'FINDING' "build-fuzz/logs/$h.line" && status=1
done
exit $status
