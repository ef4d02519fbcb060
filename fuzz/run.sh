#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs each for SECONDS seconds (default 60), starting from
# the seed corpus in fuzz/corpus/<target>/. Crashing inputs are kept in
# build-fuzz/crashes/. Not part of CI.
set -euo pipefail
seconds="${1:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
source "$root/scripts/setup.sh"
VARIST_PACKAGES+=(clang libclang-rt-14-dev)
varist_install_packages

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVARIST_FUZZ=ON -DBUILD_TESTING=OFF -DVARIST_BUILD_BENCH=OFF -DVARIST_BUILD_UI=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

mkdir -p "$build/crashes"
failed=()
for target in fuzz_bmp fuzz_tga fuzz_pcx fuzz_png fuzz_jpg fuzz_cache fuzz_dxf; do
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$build/crashes/$target-" -print_final_stats=1 \
       "$work" "$here/corpus/$target" 2>"$build/$target.log"; then
    failed+=("$target")
    tail -n 40 "$build/$target.log"
  else
    grep -E "stat::number_of_executed_units|cov:" "$build/$target.log" | tail -n 2 || true
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Crashes in: ${failed[*]} (inputs in $build/crashes)"
  exit 1
fi
echo "No crashes."
