#!/usr/bin/env bash
# Builds スコラン and starts it. The settings file and the sample roster live beside the
# program in build/app/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build --target sukoran
exec build/app/sukoran
