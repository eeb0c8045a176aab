#!/usr/bin/env bash
# Runs the benchmarks on the shipped data and prints their figures as ratios.
#   bench/run.sh [BUILD_DIR]     (default: build)
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target glimbench glimdata -j"$(nproc)" >/dev/null
bench=$build/bench/glimbench
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$bench" startup 20
"$bench" pick 10000
