#!/usr/bin/env bash
# Builds the core and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs the whole suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DVARIST_SANITIZE=ON -DVARIST_BUILD_BENCH=OFF >/dev/null
rm -f "$root"/build-asan/*_autogen/timestamp
cmake --build "$root/build-asan" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$(nproc)"
