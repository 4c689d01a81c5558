#!/usr/bin/env bash
# Sets up, builds and starts the trainer through its launcher, with the data of this tree; with
# --progress, the progress window over the results log instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --progress ]; then
    scripts/build.sh PaltsebegProgress
else
    scripts/build.sh Paltsebeg
fi
PALTSEBEG_PROGRAM="$PWD/build/app/Paltsebeg" PALTSEBEG_PROGRESS="$PWD/build/progress/PaltsebegProgress" \
    PALTSEBEG_DATA="$PWD/assets" exec sh build/paltsebeg "$@"
