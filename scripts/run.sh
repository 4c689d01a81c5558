#!/usr/bin/env bash
# Sets up, builds and starts the trainer through its launcher, with the data of this tree.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh Paltsebeg
PALTSEBEG_PROGRAM="$PWD/build/app/Paltsebeg" PALTSEBEG_DATA="$PWD/assets" exec sh build/paltsebeg "$@"
