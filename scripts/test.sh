#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The engine on its own, with no Qt found: proves it needs none.
cmake -S . -B build-engine -G Ninja -DSUKORAN_WERROR=ON -DSUKORAN_ENGINE_ONLY=ON
cmake --build build-engine

cmake -S . -B build-test -G Ninja -DSUKORAN_WERROR=ON -DBUILD_TESTING=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
