#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running the program need, when missing;
# `test` adds what the tests need, `fuzz` what the fuzz targets need, `broker` what running a
# tournament's broker needs (scripts/broker.sh):
#   scripts/install-deps.sh [test] [fuzz] [broker]
# Safe to run again: it asks apt only for what is not installed yet.
set -euo pipefail

packages=(build-essential cmake ninja-build qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic
          libmosquitto-dev qtkeychain-qt6-dev)
for set in "$@"; do
    case "$set" in
    test) packages+=(libgtest-dev poppler-utils xvfb xauth xdotool imagemagick mosquitto mosquitto-clients
                    openssl dbus gnome-keyring libsecret-1-0) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    broker) packages+=(mosquitto mosquitto-clients openssl iproute2) ;;
    *) echo "usage: $0 [test] [fuzz] [broker]" >&2; exit 2 ;;
    esac
done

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
