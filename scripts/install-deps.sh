#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, when missing.
# Safe to run again: it asks apt only for what is not installed yet.
set -euo pipefail

packages=(build-essential cmake ninja-build qt6-base-dev libgtest-dev fonts-ipafont-gothic
          xvfb xauth xdotool imagemagick poppler-utils clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -o DPkg::Lock::Timeout=60
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
    -o DPkg::Lock::Timeout=60 "${missing[@]}"
