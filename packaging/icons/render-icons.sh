#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the hicolor PNG icons from the scalable one. The PNGs are kept in the tree, so building
# and packaging need no SVG converter; run this after changing the SVG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/hicolor"
id=io.github.paltsebeg.Paltsebeg
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "scalable/apps/$id.svg" --output "${size}x${size}/apps/$id.png"
done
