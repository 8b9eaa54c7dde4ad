#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the address and
# undefined-behaviour sanitizer build, the thread tests under ThreadSanitizer,
# and a short pass of every fuzz target (its checked-in inputs, then a few
# seconds of fuzzing each; docs/fuzzing.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
echo "== include structure"
python3 scripts/check_layers.py
jobs="$(nproc)"
for preset in default asan; do
  echo "== build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== test: $preset"
  ctest --preset "$preset" -j"$jobs"
done
echo "== build: tsan (thread and window tests)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs" --target test_thread test_mfc test_modelcheck_ui
echo "== test: tsan"
ctest --preset tsan -j"$jobs" -R '^(thread|mfc|modelcheck_ui)/'
echo "== fuzz: every target over its inputs and ${QZ_FUZZ_SECONDS:-5} s each"
scripts/fuzz.sh --time "${QZ_FUZZ_SECONDS:-5}" --jobs "$jobs"
