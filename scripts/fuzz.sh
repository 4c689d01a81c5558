#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes one of the readers of outside files with libFuzzer (clang, AddressSanitizer, UBSan).
# Usage: scripts/fuzz.sh fuzz_help_file|fuzz_avi_clip|fuzz_results_log|fuzz_key_log|fuzz_learner_text [SECONDS]
# The corpus in fuzz/corpus/ only seeds the run; new inputs go to a scratch folder. The build tree
# is build-fuzz, or FUZZ_BUILD_DIR: runs at the same time each need their own.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh fuzz_help_file|fuzz_avi_clip|fuzz_results_log|fuzz_key_log|fuzz_learner_text [SECONDS]}
seconds=${2:-600}
build=${FUZZ_BUILD_DIR:-build-fuzz}

scripts/install-deps.sh
if ! command -v clang++ >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DPALTSEBEG_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "$target"

seeds=$PWD/fuzz/corpus/${target#fuzz_}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# AddressSanitizer keeps the stack of every allocation it may report on; over a run of millions
# of inputs that record alone outgrows the memory limit. A finding's input is saved, and running
# the target on it again shows the stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
cd "$build"
"./fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 "$scratch" "$seeds"
