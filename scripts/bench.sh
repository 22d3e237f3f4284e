#!/usr/bin/env bash
# Builds the benchmark in Release and runs it headless, then under Xvfb when xvfb-run is
# there. Every figure is also given as a ratio to a baseline window measured in the same run,
# so that it means the same on a slower or busier machine. Arguments go to the benchmark,
# e.g. scripts/bench.sh --starts 21 --matches 7
set -euo pipefail
cd "$(dirname "$0")/.."
# The broker: the network and desk figures are measured on one of the bench's own.
scripts/install-deps.sh broker

# Release at -O2, as Debian builds its packages: at CMake's -O3, GCC 12 gives a false
# -Wrestrict warning inside std::string.
cmake --preset bench
cmake --build build-bench --target sukoran_bench

echo "== offscreen"
QT_QPA_PLATFORM=offscreen build-bench/bench/sukoran_bench "$@"
if command -v xvfb-run >/dev/null; then
    echo
    echo "== Xvfb"
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb build-bench/bench/sukoran_bench "$@"
fi
