#!/usr/bin/env bash
# Installs what is missing, builds the two libFuzzer targets with clang
# (optimized, with debug info, under AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds
# (default 5), keeping what they find in build/fuzz/corpus/. A crash leaves its
# input in build/fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
bash scripts/install-deps.sh
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUMBRIX_FUZZ=ON -DNUMBRIX_TESTS=OFF >/dev/null
cmake --build build/fuzz --parallel --target fuzz_val fuzz_keys
# Qt's caches keep growing over the inputs of fuzz_keys, and libFuzzer runs a full leak check
# after every input that leaves more allocations than it found, which made it some forty times
# slower; leaks are for the sanitized tests to find.
declare -A options=([fuzz_val]="" [fuzz_keys]="-detect_leaks=0")
for target in fuzz_val fuzz_keys; do
    mkdir -p "build/fuzz/corpus/$target"
    log="build/fuzz/$target.log"
    # shellcheck disable=SC2086 # the options are words
    if ! "build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 ${options[$target]} \
        -artifact_prefix=build/fuzz/ "build/fuzz/corpus/$target" >"$log" 2>&1; then
        cat "$log"
        echo "$target failed; its input is in build/fuzz/" >&2
        exit 1
    fi
    echo "$target: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') inputs in ${seconds} s," \
        "peak memory $(grep -E '^stat::peak_rss_mb' "$log" | awk '{print $2}') MB"
done
