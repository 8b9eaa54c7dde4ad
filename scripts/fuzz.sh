#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (ASan + UBSan, the
# "fuzz" preset) and runs them: first over every checked-in input (the seed
# corpus and the regression inputs), then each for a given time.
#
#   scripts/fuzz.sh [--time SECONDS] [--parallel N] [--jobs N] [--regressions] [TARGET...]
#
#   --time SECONDS   how long each target fuzzes (default 5; 0 runs the inputs only)
#   --parallel N     targets run at once (default 2)
#   --jobs N         build jobs (default 6)
#   --regressions    only run the checked-in inputs
#   TARGET           names without "fuzz_" (default: every tests/fuzz/*.cpp)
#
# New inputs found go to build/fuzz/corpus/<target>/, crashes to
# build/fuzz/artifacts/<target>/; docs/fuzzing.md says how to keep one.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
seconds=5
parallel=2
jobs=6
only_regressions=0
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --time) seconds="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --regressions) only_regressions=1; shift ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [[ ${#targets[@]} -eq 0 ]]; then
  for src in tests/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

scripts/install-deps.sh --fuzz
build="$root/build/fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz -j"$jobs" --target qzsamples $(printf 'fuzz_%s ' "${targets[@]}")

# The working corpus of a target: its checked-in inputs and the seed files
# tests/fuzz/seeds.txt names for it.
prepare_corpus() {
  local t="$1" dir="$build/corpus/$1"
  mkdir -p "$dir" "$build/artifacts/$t"
  if [[ -d "tests/fuzz/corpus/$t" ]]; then cp -f tests/fuzz/corpus/"$t"/* "$dir"/ 2>/dev/null || true; fi
  while read -r name glob; do
    [[ -z "$name" || "$name" == \#* || "$name" != "$t" ]] && continue
    if [[ "$glob" == build:* ]]; then glob="$build/${glob#build:}"; else glob="$root/$glob"; fi
    for f in $glob; do [[ -f "$f" ]] && cp -f "$f" "$dir/seed-$(basename "$f")"; done
  done < tests/fuzz/seeds.txt
}

# One target: the checked-in inputs once each, then the timed run.
run_target() {
  local t="$1" bin="$build/bin/fuzz_$1" log="$build/logs/$1.log"
  mkdir -p "$build/logs"
  local inputs=()
  if [[ -d "tests/fuzz/corpus/$t" ]]; then inputs=(tests/fuzz/corpus/"$t"/*); fi
  if [[ ${#inputs[@]} -gt 0 ]] && ! "$bin" -runs=1 "${inputs[@]}" >"$log" 2>&1; then
    echo "FAIL $t: a checked-in input fails (see $log)"
    tail -n 30 "$log"
    return 1
  fi
  if [[ "$only_regressions" -eq 1 || "$seconds" -eq 0 ]]; then
    echo "ok   $t: ${#inputs[@]} checked-in inputs"
    return 0
  fi
  if ! "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$t/" "$build/corpus/$t" >>"$log" 2>&1; then
    echo "FAIL $t: the fuzzer found an input that fails (see $log and $build/artifacts/$t/)"
    grep -E "ERROR|check failed|SUMMARY" "$log" | head -n 10 || true
    return 1
  fi
  local runs corpus
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -n 1)
  corpus=$(find "$build/corpus/$t" -type f | wc -l)
  echo "ok   $t: ${#inputs[@]} checked-in inputs, ${runs:-?} runs in ${seconds}s, corpus $corpus files"
}

failed=0
for t in "${targets[@]}"; do prepare_corpus "$t"; done
running=0
pids=()
for t in "${targets[@]}"; do
  run_target "$t" &
  pids+=($!)
  running=$((running + 1))
  if [[ $running -ge $parallel ]]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [[ $running -gt 0 ]]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [[ $failed -ne 0 ]]; then
  echo "fuzzing found failures"
  exit 1
fi
echo "fuzzing: all ${#targets[@]} targets clean"
