#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing.
# Uses apt-get directly as root, through sudo otherwise. Sourced by run.sh and test.sh.

cr_ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Please install as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo="sudo"
    fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the program needs.
CR_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-liberation libcli11-dev libqpdf-dev
    nlohmann-json3-dev)
# What the tests and benchmarks need besides, and the formatting check.
CR_TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang-format desktop-file-utils appstream lintian
    libxml2-utils weston qt6-wayland xvfb libxcb1-dev libxcb-damage0-dev dbus-daemon at-spi2-core
    python3-pyatspi groff-base poppler-utils locales openbox x11-utils xdotool)
# What the fuzz targets need: clang and its libFuzzer runtime.
CR_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
