#!/usr/bin/env bash
# Installs the Debian packages Quorvane needs to build, run and test, where any is missing.
# Sourced by run.sh and test.sh.
set -euo pipefail

quorvane_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
  qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite
  qt6-qpa-plugins libqt6multimedia6
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  espeak-ng sox fonts-liberation
)

missing=()
for package in "${quorvane_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
