#!/usr/bin/env bash
# Runs each fuzz target for SECONDS under AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   tests/fuzz/run.sh SECONDS [TARGET...]     e.g. tests/fuzz/run.sh 600 metafile wav
#
# Builds with clang in build-fuzz/ (GLIM_FUZZ_BUILD to change it; GLIM_JOBS for -j), starts each
# target from its seed corpus tests/fuzz/corpus/<target>/ and keeps what it learns in
# build-fuzz/fuzz-work/<target>/. A crash, leak or timeout is written to build-fuzz/fuzz-found/;
# once the fault is mended, copy that input into the target's corpus, where the normal test run
# replays it. The last lines of each log give the figures (executions, coverage, crashes).
set -euo pipefail
seconds=${1:?usage: tests/fuzz/run.sh SECONDS [TARGET...]}
shift
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${GLIM_FUZZ_BUILD:-$root/build-fuzz}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(textlines settings catalogueindex record paths wav page metafile plainpng picture)
fi
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=ON -DGLIM_FUZZ=ON >/dev/null
cmake --build "$build" -j"${GLIM_JOBS:-8}" --target "${targets[@]/#/fuzz_}"
mkdir -p "$build/fuzz-found"
# Faults that are not ours, with the reason for each, in one short file.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
for target in "${targets[@]}"; do
    work=$build/fuzz-work/$target
    mkdir -p "$work"
    log=$build/fuzz-work/$target.log
    echo "== $target: $seconds s"
    set +e
    QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-found/$target-" "$work" "$root/tests/fuzz/corpus/$target" \
        >"$log" 2>&1
    code=$?
    set -e
    grep -E "^#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|ERROR|SUMMARY" "$log" || true
    echo "   corpus $(ls "$work" | wc -l) inputs, exit $code, log $log"
    [ $code -eq 0 ] || status=1
done
exit $status
