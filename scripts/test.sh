#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test headless, then builds and runs
# every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

# The engine on its own, with no Qt found: proves it needs none.
cmake --preset engine-only
cmake --build build-engine

cmake --preset dev
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

# Any sanitizer report ends the program with an error, so the test fails: ASan stops at the
# first error, UBSan is built non-recoverable, and LeakSanitizer checks every test program at
# its exit (Qt and fontconfig leave no leaks behind here, so nothing is suppressed). Exported
# before the build too: test discovery runs each test program once at build time.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cmake --preset asan
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
