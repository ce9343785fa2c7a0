#!/usr/bin/env bash
# Usage: xvfb-run install_test.sh BUILD_DIR
# The installed game must run from its prefix alone, and its desktop entry must find the program and the icon.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/hedgerow.desktop
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
program=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x $prefix/bin/$program ]] || { echo "the desktop entry runs '$program', which is not installed"; exit 1; }
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] ||
    { echo "the desktop entry shows the icon '$icon', which is not installed"; exit 1; }

"$here/window_test.sh" "$prefix/bin/$program"
