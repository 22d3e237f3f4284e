#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given seconds (default 60), at the
# lowest priority. Each runs on a copy of its seed corpus in build-fuzz/, so the committed seeds
# stay as they are while the copy grows from run to run. Fails when any target finds a fault;
# the input that caused it is kept in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh fuzz

cmake --preset fuzz
cmake --build build-fuzz

failed=()
for target in fuzz_engine fuzz_roster fuzz_settings fuzz_cp932 fuzz_journal fuzz_replay fuzz_match_json fuzz_court_state fuzz_next_match; do
    corpus="build-fuzz/corpus/$target"
    findings="build-fuzz/findings/$target"
    mkdir -p "$corpus" "$findings"
    cp fuzz/corpus/"$target"/* "$corpus"/
    echo "== $target: ${seconds} s"
    if ! nice -n 19 "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
            -print_final_stats=1 -artifact_prefix="$findings/" "$corpus"; then
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/findings/)" >&2
    exit 1
fi
