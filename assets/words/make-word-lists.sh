#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes russian.txt and english.txt beside this script (see README.md there).
# Run by a developer when the sources change, not by the build: it needs Debian's archive and
# npm's registry. hunspell and its Russian dictionary are installed if missing (as root or
# through sudo); the texts, SCOWL and the ё dictionary are only downloaded into a scratch
# folder, read and thrown away.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
yo_package=eyo-kernel@4.0.1

# Each group is one kind of text; the groups weigh the same in the ranking.
stories=(fortunes-ru)
game=(wesnoth-1.16-data wesnoth-1.16-did wesnoth-1.16-dm wesnoth-1.16-dw wesnoth-1.16-ei
      wesnoth-1.16-httt wesnoth-1.16-l wesnoth-1.16-low wesnoth-1.16-nr wesnoth-1.16-sof
      wesnoth-1.16-sota wesnoth-1.16-sotbe wesnoth-1.16-thot wesnoth-1.16-trow wesnoth-1.16-tsg
      wesnoth-1.16-ttb wesnoth-1.16-utbs)
manuals=(manpages-ru manpages-ru-dev debian-faq-ru developers-reference-ru maint-guide-ru
         aptitude-doc-ru libreoffice-help-ru doublecmd-help-ru)
tools=(hunspell hunspell-ru)

missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Unpacks each package into its own folder under the scratch folder and names its version.
unpack() {
  (cd "$scratch" && apt-get download -q "$@" >/dev/null)
  for p in "$@"; do
    deb=$(ls "$scratch"/"${p}"_*.deb)
    dpkg-deb -x "$deb" "$scratch/$p"
    echo "$p $(dpkg-deb -f "$deb" Version)" >&2
    rm "$deb"
  done
}
unpack "${stories[@]}" "${game[@]}" "${manuals[@]}" scowl

(cd "$scratch" && npm pack -q "$yo_package" >/dev/null && tar -xzf eyo-kernel-*.tgz)
echo "$yo_package" >&2

join() { local IFS=,; echo "${*/#/$scratch/}"; }
python3 "$here/make_word_lists.py" \
  --yo-safe "$scratch/package/dictionary/safe.txt" \
  --scowl "$scratch/scowl/usr/share/dict/scowl" \
  --texts "$(join "${stories[@]}")" --texts "$(join "${game[@]}")" --texts "$(join "${manuals[@]}")"
