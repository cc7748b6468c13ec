#!/usr/bin/env bash
# Builds the Debian package from this checkout, installs it, validates its desktop entry and
# AppStream metadata, and starts the installed program as an ordinary user under Xvfb.
# Needs root (or sudo): it installs the package and creates the user `quorvane-check`.
# Not part of the test suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
check_packages=(desktop-file-utils appstream xvfb xauth)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${check_packages[@]}"

build="$root/build/package"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target quorvane
(cd "$build" && cpack -G DEB)
deb=$(ls -t "$build"/quorvane_*.deb | head -n1)
echo "== package: $deb"
dpkg-deb --info "$deb" | grep -E 'Package|Version|Depends'

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"

echo "== validating what the package installed"
desktop-file-validate /usr/share/applications/quorvane.desktop
appstreamcli validate --no-net /usr/share/metainfo/example.tolvenbrook.Quorvane.metainfo.xml
test -f /usr/share/icons/hicolor/256x256/apps/quorvane.png
# The modules the program loads when first needed, and everything they need to load.
for module in /usr/lib/quorvane/quorvane-sound.so /usr/lib/quorvane/quorvane-results.so; do
  test -f "$module"
  if ldd "$module" | grep -q "not found"; then
    echo "FAIL: $module needs a library the package does not bring:" >&2
    ldd "$module" | grep "not found" >&2
    exit 1
  fi
done

user=quorvane-check
if ! id "$user" >/dev/null 2>&1; then
  "${as_root[@]}" useradd --create-home "$user"
fi
home=$(getent passwd "$user" | cut -d: -f6)
"${as_root[@]}" rm -rf "$home/.local/share/Quorvane"

echo "== the shipped files are read-only for $user"
for file in /usr/share/quorvane/agree.dat /usr/share/quorvane/good.dat; do
  if "${as_root[@]}" runuser -u "$user" -- test -w "$file"; then
    echo "FAIL: $user may write $file" >&2
    exit 1
  fi
done

echo "== starting the installed program as $user"
# The program keeps running until it is closed: still running after the timeout means it started.
status=0
"${as_root[@]}" runuser -u "$user" -- env QT_QPA_PLATFORM=xcb \
  xvfb-run -a timeout 10 /usr/bin/quorvane || status=$?
if [[ $status -ne 124 ]]; then
  echo "FAIL: the installed program ended with status $status instead of running" >&2
  exit 1
fi
if ! "${as_root[@]}" test -f "$home/.local/share/Quorvane/agree.dat"; then
  echo "FAIL: agree.dat was not seeded into $home/.local/share/Quorvane" >&2
  exit 1
fi
echo "== package check passed"
