#!/usr/bin/env bash
# Builds the game and runs it headless on the bundled demo content.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target morvane
STORAGE="${MORVANE_STORAGE:-$PWD/build/run-storage}"
mkdir -p "$STORAGE"
./build/default/app/morvane --content content --storage "$STORAGE" --frames "${FRAMES:-600}" "$@"
echo "run.sh: log at $STORAGE/morvane.log, save files in $STORAGE"
