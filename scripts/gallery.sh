#!/usr/bin/env bash
# Plays the first-hour replay (./run.sh) and the developer cut-scenes with gallery pictures
# (content/replays/dev/), and copies their pictures into docs/gallery/, the README's gallery.
set -euo pipefail
cd "$(dirname "$0")/.."
./run.sh
rm -rf docs/gallery
mkdir -p docs/gallery
cp build/replay/gallery/*.png docs/gallery/
for scene in D_88020037 D_88020028; do
    storage="$PWD/build/replay-dev/$scene"
    rm -rf "$storage"
    mkdir -p "$storage"
    ./build/default/app/morvane --content content --storage "$storage" --cutscene "$scene" \
        --input "content/replays/dev/$scene.input" --language 10 --frames 5000 >/dev/null
    cp "$storage"/gallery/*.png docs/gallery/
done
echo "gallery.sh: $(ls docs/gallery | wc -l) pictures in docs/gallery"
