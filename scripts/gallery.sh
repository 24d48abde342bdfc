#!/usr/bin/env bash
# Plays the first-hour replay (./run.sh) and the developer scripts (content/replays/dev/: one on
# the scene its "# scene NAME" line names, else the cut-scene of its file name) and copies their
# pictures into docs/gallery/, the README's gallery.
set -euo pipefail
cd "$(dirname "$0")/.."
./run.sh
rm -rf docs/gallery
mkdir -p docs/gallery
cp build/replay/gallery/*.png docs/gallery/
for dev in content/replays/dev/*.input; do
    name="$(basename "$dev" .input)"
    scene="$(sed -n 's/^# scene //p' "$dev" | head -n 1)"
    if [ -n "$scene" ]; then open=(--scene "$scene"); else open=(--cutscene "$name"); fi
    storage="$PWD/build/replay-dev/$name"
    rm -rf "$storage"
    mkdir -p "$storage"
    ./build/default/app/morvane --content content --storage "$storage" "${open[@]}" --input "$dev" \
        --seed 12345 --date 2026-01-01T00:00:00 --language 10 --frames 30000 >/dev/null
    if ! compgen -G "$storage/gallery/*.png" >/dev/null; then continue; fi
    cp "$storage"/gallery/*.png docs/gallery/
done
echo "gallery.sh: $(ls docs/gallery | wc -l) pictures in docs/gallery"
