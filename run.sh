#!/usr/bin/env bash
# Builds the game and runs it headless on the bundled demo content: by default it plays the
# first-hour replay (content/replays/first-hour.input) from an empty storage folder, then the
# later starts (content/replays/later/start-N.input) on what it left, and keeps a picture of every
# screen; `FRAMES=N ./run.sh` (or `./run.sh --short`) runs the start-up for N (600) frames on the
# storage folder instead. Other arguments go to the binary.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target morvane
short=0
if [[ "${1:-}" == "--short" ]]; then
    short=1
    shift
fi
if [[ -n "${FRAMES:-}" || $short == 1 ]]; then
    STORAGE="${MORVANE_STORAGE:-$PWD/build/run-storage}"
    mkdir -p "$STORAGE"
    ./build/default/app/morvane --content content --storage "$STORAGE" --frames "${FRAMES:-600}" "$@"
    echo "run.sh: log at $STORAGE/morvane.log, save files in $STORAGE"
else
    # The replay starts a new account, so it gets a folder of its own, emptied first.
    STORAGE="$PWD/build/replay"
    rm -rf "$STORAGE"
    mkdir -p "$STORAGE"
    status=0
    ./build/default/app/morvane --content content --storage "$STORAGE" --input content/replays/first-hour.input \
        --seed 12345 --date 2026-01-01T00:00:00 --language 10 --frames 120000 "$@" || status=$?
    # Then the later starts, in order, each on what the one before left.
    n=2
    while [[ $status == 0 && -f content/replays/later/start-$n.input ]]; do
        ./build/default/app/morvane --content content --storage "$STORAGE" --input content/replays/later/start-$n.input \
            --seed 12345 --date 2026-01-01T00:00:00 --language 10 --frames 30000 --log "$STORAGE/start-$n.log" "$@" ||
            status=$?
        n=$((n + 1))
    done
    echo "run.sh: the replay's pictures are in $STORAGE/gallery (every step's own in $STORAGE);"
    echo "run.sh: log at $STORAGE/morvane.log, save files in $STORAGE"
    exit $status
fi
