#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a learner gets it: built with CPack from a release tree installed under
# /usr, checked by lintian, its contents and control fields checked, its licence, changelog,
# desktop entries and metainfo validated, then installed with apt (as root on Debian; otherwise
# extracted), its manual page shown by man, and started from the menu's commands in Xvfb, where the
# trainer must open the start window in a freshly seeded per-user folder, and the progress window,
# the weak-key practice, the course and the text program must open in that folder too.
# Usage: check_package.sh SOURCE_DIR TREE_DIR [SCREENSHOT_DIR]
set -euo pipefail
source_dir=$1
tree=$2
shots=${3:-}
id=io.github.paltsebeg.Paltsebeg

scratch=$(mktemp -d)
installed=""
cleanup() {
    local pid
    for pid in "${app_pid:-}" "${xvfb_pid:-}"; do
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
    [ -z "$installed" ] || DEBIAN_FRONTEND=noninteractive apt-get purge -y -q paltsebeg >/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() { echo "package: $*" >&2; exit 1; }
seconds_since() { echo "$(date +%s.%N) - $1" | bc; }
quietly() {  # what, command...; shows the command's output only when it fails
    local what=$1
    shift
    "$@" >"$scratch/step.log" 2>&1 || { cat "$scratch/step.log" >&2; fail "$what failed"; }
}
running() { local state; state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]; }

# Build the package.
quietly configuring cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DPALTSEBEG_TESTS=OFF -DPALTSEBEG_BENCH=OFF
quietly building cmake --build "$tree" -j2
rm -f "$tree"/paltsebeg_*.deb
quietly cpack cpack -G DEB --config "$tree/CPackConfig.cmake" -B "$tree"
debs=("$tree"/paltsebeg_*_*.deb)
{ [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "cpack made no single paltsebeg_*.deb"
deb=${debs[0]}
echo "package: built $(basename "$deb"), $(stat -c %s "$deb") bytes"
# Debian's own checks: no error and no warning; the informational tags are shown.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

# Its contents and control fields.
dpkg-deb -c "$deb" | tee "$scratch/contents"
icons=usr/share/icons/hicolor
expected=(
    usr/bin/paltsebeg usr/libexec/paltsebeg/Paltsebeg usr/libexec/paltsebeg/PaltsebegProgress
    usr/share/paltsebeg/help.txt usr/share/paltsebeg/Cool.avi
    usr/share/paltsebeg/words/russian.txt usr/share/paltsebeg/words/english.txt usr/share/paltsebeg/words/offensive.txt
    usr/share/paltsebeg/sentences/russian.txt usr/share/paltsebeg/sentences/english.txt
    "usr/share/applications/$id.desktop" "usr/share/applications/$id.Progress.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "$icons/scalable/apps/$id.svg"
    usr/share/doc/paltsebeg/copyright usr/share/doc/paltsebeg/changelog.gz
    usr/share/man/man1/paltsebeg.1.gz usr/share/man/ru/man1/paltsebeg.1.gz
)
for size in 16 24 32 48 64 128 256; do expected+=("$icons/${size}x${size}/apps/$id.png"); done
programs=(usr/bin/paltsebeg usr/libexec/paltsebeg/Paltsebeg usr/libexec/paltsebeg/PaltsebegProgress
          usr/libexec/paltsebeg/PaltsebegText)
for path in "${expected[@]}" "${programs[@]}"; do
    grep -q " \./$path\$" "$scratch/contents" || fail "not in the package: /$path"
done
for program in "${programs[@]}"; do
    grep -q "^-rwxr-xr-x .* \./$program\$" "$scratch/contents" || fail "not executable: /$program"
done
[ "$(dpkg-deb -f "$deb" Package)" = paltsebeg ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "wrong section"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in fonts-liberation2 fonts-dejavu-core qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6; do
    grep -Eq "(^|, )$dependency( |,|$)" <<<"$depends" || fail "no dependency on $dependency: $depends"
done

# What the desktop and the software centres read from it.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
applications=$root/usr/share/applications
for entry in "$id" "$id.Progress"; do
    desktop-file-validate "$applications/$entry.desktop" || fail "desktop entry $entry not valid"
    grep -qx "Icon=$id" "$applications/$entry.desktop" || fail "desktop entry $entry shows another icon"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo not valid"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names no GPL-3.0-or-later"
grep -qx 'Exec=paltsebeg' "$applications/$id.desktop" || fail "desktop entry runs something else"
grep -qx 'Name=Пальцебег: прогресс' "$applications/$id.Progress.desktop" || fail "the progress entry has another name"
grep -qx 'Exec=paltsebeg --progress' "$applications/$id.Progress.desktop" || fail "the progress entry runs something else"
# The main entry's actions: their names and commands, each its own group's.
action() { sed -n "/^\[Desktop Action $1\]/,/^\$/p" "$applications/$id.desktop" | grep -E '^(Name|Exec)='; }
[ "$(action progress)" = $'Name=Мой прогресс\nExec=paltsebeg --progress' ] ||
    fail "the main entry has no action Мой прогресс"
[ "$(action weak-keys)" = $'Name=Слабые клавиши\nExec=paltsebeg --weak-keys' ] ||
    fail "the main entry has no action Слабые клавиши"
[ "$(action course)" = $'Name=Курс с нуля\nExec=paltsebeg --course' ] || fail "the main entry has no action Курс с нуля"
[ "$(action text)" = $'Name=Тексты\nExec=paltsebeg --text' ] || fail "the main entry has no action Тексты"
grep -qx 'Actions=progress;weak-keys;course;text;' "$applications/$id.desktop" || fail "the main entry lists other actions"
grep -q 'Пальцебег: прогресс' "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not tell of the progress window"
grep -q '“Тексты”' "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not tell of the text practice"
for size in 16 24 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "$root/$icons/${size}x${size}/apps/$id.png")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon has another size"
done

# The licence and the history: the GPL named and pointed to, the changelog at the package's version.
doc=$root/usr/share/doc/paltsebeg
grep -qx 'License: GPL-3+' "$doc/copyright" || fail "copyright names no GPL-3+"
grep -qx 'Copyright: 2026 Пальцебег developers' "$doc/copyright" || fail "copyright names another holder"
grep -q '"/usr/share/common-licenses/GPL-3"' "$doc/copyright" || fail "copyright does not point to the GPL"
[ "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's last version is not the package's"

# Install it as a learner would, where that is possible here; otherwise run the extracted tree.
if [ "$(id -u)" -eq 0 ] && [ -f /etc/debian_version ] && command -v apt-get >/dev/null &&
    ! dpkg-query -W -f='${Status}' paltsebeg 2>/dev/null | grep -q 'install ok installed'; then
    started=$(date +%s.%N)
    installed=yes
    (cd "$(dirname "$deb")" && quietly "apt-get install" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q "./$(basename "$deb")")
    echo "package: installed with apt-get in $(seconds_since "$started") s"
    [ "$(command -v paltsebeg)" = /usr/bin/paltsebeg ] || fail "paltsebeg is not the installed one"
    launch=(paltsebeg)
    data=/usr/share/paltsebeg
else
    echo "package: not installing here (needs root on Debian, without paltsebeg installed); running the extracted tree"
    data=$root/usr/share/paltsebeg
    launch=(env PALTSEBEG_PROGRAM="$root/usr/libexec/paltsebeg/Paltsebeg"
        PALTSEBEG_PROGRESS="$root/usr/libexec/paltsebeg/PaltsebegProgress"
        PALTSEBEG_TEXT="$root/usr/libexec/paltsebeg/PaltsebegText" PALTSEBEG_DATA="$data"
        sh "$root/usr/bin/paltsebeg")
fi

# The manual page, in English and in Russian, as man shows it: from the package's files, and, when
# it is installed, by its name alone.
english='       paltsebeg - typing trainer for Latin and Russian letters'
russian='       paltsebeg - клавиатурный тренажёр для латинских и русских букв'
shows() {  # expected name line, man's arguments...: man shows that page, without a warning
    local name=$1
    shift
    LC_ALL=C.UTF-8 man -P cat "$@" >"$scratch/man.txt" 2>"$scratch/man.log" &&
        [ ! -s "$scratch/man.log" ] && grep -qxF "$name" "$scratch/man.txt" ||
        { cat "$scratch/man.log" >&2; return 1; }
}
shows "$english" -l "$root/usr/share/man/man1/paltsebeg.1.gz" || fail "the English manual page does not render"
shows "$russian" -l "$root/usr/share/man/ru/man1/paltsebeg.1.gz" || fail "the Russian manual page does not render"
if [ -n "$installed" ]; then
    shows "$english" paltsebeg || fail "man paltsebeg shows no page"
    shows "$russian" -L ru paltsebeg || fail "man -L ru paltsebeg shows no Russian page"
    echo "package: man paltsebeg and man -L ru paltsebeg show the manual pages"
fi

# Start it in an X server, as the menu does, for a learner who has never run it.
source "$(dirname "$0")/../xvfb.sh"
start_xvfb || fail "Xvfb did not start"

home=$scratch/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"

# xdotool's --name does not match Cyrillic titles, so compare each visible window's name.
visible_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
    return 1
}

start() {  # window title, launcher arguments...: starts the launcher and waits for the window
    local title=$1 window=""
    shift
    HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 \
        "${launch[@]}" "$@" >"$scratch/program.log" 2>&1 &
    app_pid=$!
    for _ in $(seq 200); do
        window=$(visible_window "$title") && break
        running "$app_pid" || { cat "$scratch/program.log" >&2; fail "the program ended"; }
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$scratch/program.log" >&2; fail "no window $title"; }
    [ "$(readlink "/proc/$app_pid/cwd")" = "$workdir" ] || fail "$title does not run in $workdir"
}

close() {
    kill -TERM "$app_pid"
    for _ in $(seq 50); do running "$app_pid" || break; sleep 0.1; done
    running "$app_pid" && fail "the program did not end"
    wait "$app_pid" || true
    app_pid=""
}

workdir=$home/data/paltsebeg
start 'Обучающая программа'
[ -z "$shots" ] || { sleep 0.5; import -window root "$shots/installed-package.png"; }
for file in help.txt Cool.avi; do
    cmp -s "$data/$file" "$workdir/$file" || fail "$file not seeded into $workdir"
done
close
echo "package: started from the package, start window shown, $workdir seeded"

start 'Пальцебег — прогресс' --progress
close
echo "package: the progress window started from the package in $workdir"

start 'Обучающая программа — слабые клавиши' --weak-keys
close
echo "package: the weak-key practice (the action Слабые клавиши) started from the package in $workdir"

start 'Обучающая программа — курс' --course
close
echo "package: the course (the action Курс с нуля) started from the package in $workdir"

start 'Пальцебег — тексты' --text
close
echo "package: the text program (the action Тексты) started from the package in $workdir"
