#!/usr/bin/env bash
# Installs what Glimarium needs to build, run and test on Debian 12 (apt-get; sudo when not root).
#   tools/install-deps.sh [--tests] [--bench] [--package] [--fuzz]
set -euo pipefail
run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
packages=(
    cmake g++ make
    qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev zlib1g-dev libfontconfig-dev
    libdeflate-dev pkg-config libebur128-dev
    # The builder renders the world's SVG drawings with librsvg.
    librsvg2-dev
    fonts-liberation fonts-liberation2 fonts-dejavu-core
    qt6-translations-l10n
)
for option in "$@"; do
    case $option in
    --tests)
        # Real-window and real-sound checks: a virtual X server, a window manager, a sound server.
        packages+=(xvfb xauth xdotool x11-utils openbox pulseaudio pulseaudio-utils sox xdg-utils)
        # The accessibility bus and a client of it; a Wayland compositor and Qt's Wayland plugin.
        packages+=(dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 weston qt6-wayland)
        # The formatting check of CI.
        packages+=(clang-format)
        ;;
    --bench)
        # bench/run.sh: a virtual X server, the xcb headers its programs read the screen with,
        # XTest's to send the user's input, and xauth for the private server's cookie.
        packages+=(xvfb libxcb1-dev libxcb-xtest0-dev xauth)
        ;;
    --fuzz)
        # The fuzz targets (tests/fuzz/run.sh): clang and its sanitizer and libFuzzer runtimes.
        packages+=(clang-14 libclang-rt-14-dev)
        ;;
    --package)
        # The Debian package and its checks: the desktop entry's and the metadata's validators,
        # lintian, and what CPack's DEB generator calls.
        packages+=(desktop-file-utils appstream lintian dpkg-dev fakeroot file)
        ;;
    *)
        echo "usage: $0 [--tests] [--bench] [--package] [--fuzz]" >&2
        exit 2
        ;;
    esac
done
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    run env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
