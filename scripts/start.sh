#!/usr/bin/env bash
# Builds スコラン, installs it outside the source and build trees and starts it from there.
# The program keeps its settings, rosters and match journals beside itself, in
# $SUKORAN_HOME/bin/ (default ~/.local/share/sukoran/bin/): a clean rebuild (rm -rf build)
# or a new clone never touches them; an install only replaces the program and its help.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
prefix="${SUKORAN_HOME:-$HOME/.local/share/sukoran}"
# The program alone: neither the tests nor the benchmark.
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF -DSUKORAN_BENCH=OFF
cmake --build build
cmake --install build --prefix "$prefix" >/dev/null
exec "$prefix/bin/sukoran" "$@"
