#!/usr/bin/env bash
# Installs what Glimarium needs to build, run and test on Debian 12 (apt-get; sudo when not root).
set -euo pipefail
run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
packages=(
    cmake g++ make
    qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev
    fonts-liberation fonts-liberation2 fonts-dejavu-core
)
if [ "${1:-}" = "--tests" ]; then
    # Real-window and real-sound checks: a virtual X server, a window manager, a sound server;
    # the accessibility bus and a client of it; a Wayland compositor and Qt's Wayland plugin.
    packages+=(xvfb xauth xdotool x11-utils openbox pulseaudio pulseaudio-utils sox xdg-utils)
    packages+=(dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 weston qt6-wayland)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    run env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
