#!/usr/bin/env bash
# Draws public/favicon.ico (16, 32, 48 and 256 px images) from icons/logo.svg.
# Run it after changing the logo and commit both files.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

images=()
for size in 16 32 48 256; do
  rsvg-convert --width "$size" --height "$size" icons/logo.svg --output "$work/$size.png"
  images+=("$work/$size.png")
done
convert "${images[@]}" public/favicon.ico
