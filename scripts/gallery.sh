#!/usr/bin/env bash
# Plays the first-hour replay (./run.sh) and copies its pictures into docs/gallery/, the README's
# gallery.
set -euo pipefail
cd "$(dirname "$0")/.."
./run.sh
rm -rf docs/gallery
mkdir -p docs/gallery
cp build/replay/gallery/*.png docs/gallery/
echo "gallery.sh: $(ls docs/gallery | wc -l) pictures in docs/gallery"
