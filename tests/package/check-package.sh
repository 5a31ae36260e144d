#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with scripts/package and checks it without installing anything on
# this machine: its control fields, its files (all under /usr), the unpacked programs, the
# desktop entry, the metainfo, the manual pages and the completion as installed, lintian's
# verdict, an install and a removal into a private dpkg database in a temporary folder, and a
# second build from a fresh copy of the sources that must give the same bytes.
# Usage: check-package.sh SOURCE_DIR VERSION
# Not -e: each check reports its failure and the others still run.
set -uo pipefail

source_dir=${1:?usage: check-package.sh SOURCE_DIR VERSION}
version=${2:?usage: check-package.sh SOURCE_DIR VERSION}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "check-package: $*"
    failures=$((failures + 1))
}
section() { echo "== $*"; }

# The tests bring their own runtime folder and home; the programs read nothing of the user's.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 TZ=UTC

# The time scripts/package dates the package with: the commit's (taken before the build, in
# case a commit lands while it runs).
commit_time=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) || commit_time=

section "scripts/package"
deb=$("$source_dir/scripts/package" --no-install-deps --output "$work/out" | tail -n1) \
    || { echo "check-package: scripts/package failed"; exit 1; }
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "ratemesh32_${version}_${arch}.deb" ] \
    || fail "the package is called $(basename "$deb"), not ratemesh32_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "check-package: no package at '$deb'"; exit 1; }
echo "$deb ($(stat -c %s "$deb") bytes)"

section "reproducible: a second build of the same sources"
# A copy of the sources made now (so every file has a new time) in another folder must give the
# same package, byte for byte. The copy has no git history; it gets the commit's time that the
# first build took from git.
copy="$work/copy"
mkdir -p "$copy"
tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./out --exclude=./.git \
    -cf - . | tar -C "$copy" -xmf -
if deb2=$(SOURCE_DATE_EPOCH=${commit_time:-${SOURCE_DATE_EPOCH:-}} \
    "$copy/scripts/package" --no-install-deps --output "$work/out2" | tail -n1); then
    if ! cmp -s "$deb" "$deb2"; then
        fail "two builds of the same sources give different packages"
        ar tv "$deb"
        ar tv "$deb2"
        listing() { dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time; }
        diff <(listing "$deb") <(listing "$deb2") | head -n 20
        mkdir -p "$work/unpacked1" "$work/unpacked2"
        dpkg-deb -R "$deb" "$work/unpacked1" && dpkg-deb -R "$deb2" "$work/unpacked2" \
            && diff -r "$work/unpacked1" "$work/unpacked2" | head -n 20
    fi
else
    fail "scripts/package failed on the copy of the sources"
fi
rm -rf "$copy"

section "control fields"
dpkg-deb -I "$deb" >"$work/info"
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    local got
    got=$(field "$1")
    [ "$got" = "$2" ] || fail "$1 is '$got', not '$2'"
}
# The maker's settings as the program has them (app/Addresses.h, the metainfo).
host=$(sed -n 's/.*WebHost\[\] = "\([^"]*\)".*/\1/p' "$source_dir/app/Addresses.h")
mailbox=$(sed -n 's/.*SupportMailbox\[\] = "\([^"]*\)".*/\1/p' "$source_dir/app/Addresses.h")
{ [ -n "$host" ] && [ -n "$mailbox" ]; } || fail "no WebHost or SupportMailbox in app/Addresses.h"
expect_field Package ratemesh32
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section math
expect_field Homepage "https://$host/"
field Maintainer | grep -q "^[A-Z][^<]* <$mailbox>\$" \
    || fail "Maintainer '$(field Maintainer)' is not the maker with <$mailbox>"
# A summary and a description of several lines, not CMake's placeholder text.
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 5 ] || fail "the description has fewer than 5 lines"
grep -qi "loan" <<<"$description" || fail "the description does not speak of loans"
grep -q "ratemesh-table" <<<"$description" || fail "the description does not name ratemesh-table"
grep -qi "schedule" <<<"$description" || fail "the description does not speak of the loan schedule"
! grep -qi "cpack\|generic" <<<"$description" || fail "the description is CMake's placeholder"
# Computed by dpkg-shlibdeps, as dpkg-deb -I shows them: versioned library packages, Qt's
# widgets and print support among them, and the C++ runtime.
depends=$(sed -n 's/^ Depends: //p' "$work/info")
echo "Depends: $depends"
for library in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    grep -qE "(^|, )${library//+/\\+} \(>= [0-9][^)]*\)" <<<"$depends" \
        || fail "Depends lacks a versioned $library"
done
# The tool's completion works only with bash-completion installed.
grep -qE '(^|, )bash-completion($|,| )' <<<"$(field Recommends)" \
    || fail "Recommends '$(field Recommends)' lacks bash-completion"
# Nothing in the control archive runs at install or removal: dpkg alone puts the files in
# place and takes them away again.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||;/^$/d' | sort >"$work/control-files"
[ "$(tr '\n' ' ' <"$work/control-files")" = "control md5sums " ] \
    || fail "the control archive holds more than control and md5sums:" \
        "$(tr '\n' ' ' <"$work/control-files")"

section "files"
dpkg-deb -c "$deb" | awk '{print $1, $2, $6}' >"$work/listing"
awk '{print $3}' "$work/listing" | sed 's|^\./||;s|/$||;/^$/d' | sort >"$work/paths"
outside=$(grep -v '^usr\(/\|$\)' "$work/paths"; grep '^usr/local\(/\|$\)' "$work/paths")
[ -z "$outside" ] || fail "files outside /usr, or in /usr/local: $(tr "\n" " " <<<"$outside")"
strangers=$(grep -v ' root/root ' "$work/listing")
[ -z "$strangers" ] || fail "files not owned by root: $strangers"
# Every entry carries the commit's time, not the time of the build.
if [ -n "$commit_time" ]; then
    stamp=$(date -u -d "@$commit_time" '+%Y-%m-%d %H:%M')
    late=$(TZ=UTC dpkg-deb -c "$deb" | grep -vF " $stamp ")
    [ -z "$late" ] || fail "entries not dated $stamp, the commit's time: $(head -n3 <<<"$late")"
fi
expected_files=(
    usr/bin/ratemesh32
    usr/bin/ratemesh-table
    usr/share/applications/ratemesh32.desktop
    usr/share/icons/hicolor/scalable/apps/ratemesh32.svg
    usr/share/mime/packages/ratemesh32.xml
    usr/share/metainfo/example.millbranch.ratemesh32.metainfo.xml
    usr/share/man/man1/ratemesh32.1.gz
    usr/share/man/man1/ratemesh-table.1.gz
    usr/share/bash-completion/completions/ratemesh-table
    usr/share/doc/ratemesh32/copyright
    usr/share/doc/ratemesh32/changelog.gz
)
for file in "${expected_files[@]}"; do
    grep -qx "$file" "$work/paths" || fail "the package lacks /$file"
done

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "check-package: dpkg-deb -x failed"; exit 1; }
for program in ratemesh32 ratemesh-table; do
    [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
    # Stripped, as Debian ships programs (lintian's unstripped-binary-or-object).
    if grep -q '\.symtab' <<<"$(readelf -S "$root/usr/bin/$program" 2>/dev/null)"; then
        fail "/usr/bin/$program is not stripped"
    fi
done
# The copyright file carries the licence as LICENSE words it.
grep -q "^License: Expat" "$root/usr/share/doc/ratemesh32/copyright" \
    || fail "the copyright file names no Expat licence"
tail -n +5 "$source_dir/LICENSE" | sed '/^$/d' | while IFS= read -r line; do
    grep -qF " $line" "$root/usr/share/doc/ratemesh32/copyright" \
        || { echo "missing: $line"; exit 1; }
done || fail "the copyright file lacks lines of LICENSE"
changelog=$(gzip -dc "$root/usr/share/doc/ratemesh32/changelog.gz" | head -n1)
grep -q "^ratemesh32 ($version) " <<<"$changelog" \
    || fail "the changelog's first entry is not version $version"

section "the unpacked programs"
table="$root/usr/bin/ratemesh-table"
"$table" --version | grep -qx "ratemesh-table (Ratemesh 32) $version" \
    || fail "'ratemesh-table --version' says '$("$table" --version)'"
# 100,000 over 30 years at 8.75 %: 786.70 a month (0.0875/12 = r; 100000 r / (1 - (1+r)^-360)).
# The centre cell is column 5 of line 7.
"$table" --format tsv --thousands-separator , --decimal-point . >"$work/table"
[ "$(wc -l <"$work/table")" -eq 12 ] || fail "the table has $(wc -l <"$work/table") lines, not 12"
centre=$(sed -n 7p "$work/table" | cut -f5 | tr -d ' ')
[ "$centre" = "786.70" ] || fail "the centre cell is '$centre', not 786.70"
# The window starts from the package, with the libraries and plugins the dependencies bring;
# the print client looks for a print system where there is none.
if ! CUPS_SERVER="$work/no-print-system.sock" QT_QPA_PLATFORM=offscreen RATEMESH_QUIT_AFTER_SHOW=1 \
    timeout 60 "$root/usr/bin/ratemesh32" >"$work/window.log" 2>&1; then
    fail "the unpacked ratemesh32 did not start and quit"
    cat "$work/window.log"
fi

section "desktop entry and metainfo"
desktop="$root/usr/share/applications/ratemesh32.desktop"
# Exec and Icon as the desktop resolves them: the command on the PATH (/usr/bin), the icon in
# the hicolor theme.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
command=${exec_line%% *}
case $command in
    /*) [ -x "$root$command" ] || fail "Exec=$exec_line: $command is not in the package" ;;
    *) [ -x "$root/usr/bin/$command" ] || fail "Exec=$exec_line: no /usr/bin/$command" ;;
esac
icon=$(sed -n 's/^Icon=//p' "$desktop")
icons=$(find "$root/usr/share/icons/hicolor" -path "*/apps/$icon.*" \
    \( -name '*.svg' -o -name '*.png' \))
{ [ -n "$icon" ] && [ -n "$icons" ]; } || fail "Icon=$icon is not in the package's hicolor theme"
metainfo="$root/usr/share/metainfo/example.millbranch.ratemesh32.metainfo.xml"
launchable=$(sed -n 's/.*<launchable type="desktop-id">\([^<]*\)<.*/\1/p' "$metainfo")
[ -f "$root/usr/share/applications/$launchable" ] \
    || fail "the metainfo launches '$launchable', which the package lacks"
# Software centres find the package by the commands it provides: every program in /usr/bin,
# and nothing else.
provided=$(sed -n 's/.*<binary>\([^<]*\)<.*/\1/p' "$metainfo" | sort | tr '\n' ' ')
installed=$(ls "$root/usr/bin" | sort | tr '\n' ' ')
[ "$provided" = "$installed" ] \
    || fail "the metainfo provides the binaries '$provided', the package has '$installed'"
grep -qi "schedule" <<<"$(sed -n '/<description>/,/<\/description>/p' "$metainfo")" \
    || fail "the metainfo's description does not speak of the loan schedule"
# The installed files carry their German and French.
"$here/check-desktop-translations.sh" "$desktop" "$metainfo" \
    || fail "the installed desktop entry or metainfo lacks a translation"
newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n1 \
    | sed 's/.*version="\([^"]*\)"/\1/')
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', not $version"
if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1) || true
    [ -z "$out" ] || fail "desktop-file-validate: $out"
else
    echo "(desktop-file-validate is not installed)"
fi
if command -v appstreamcli >/dev/null; then
    # The metainfo on its own, then in the tree, where its desktop entry must be found.
    appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 \
        || { fail "appstreamcli validate failed"; cat "$work/appstream"; }
    appstreamcli validate-tree --no-net "$root" >"$work/appstream" 2>&1 \
        || { fail "appstreamcli validate-tree failed"; cat "$work/appstream"; }
else
    echo "(appstreamcli is not installed)"
fi

section "the loan file's type"
# What shared-mime-info's and desktop-file-utils' triggers do on install, done in the unpacked
# tree; then the desktop, seeing only that tree, must call a saved loan the program's type, and
# opening it must start the program's desktop entry with the file's path. The entry runs a
# stand-in for ratemesh32 that notes its arguments.
share="$work/desktop-share"
mkdir -p "$share/applications" "$work/desktop-bin"
cp -r "$root/usr/share/mime" "$share/mime"
cp "$desktop" "$share/applications/"
if update-mime-database "$share/mime" >"$work/mime.log" 2>&1 \
    && update-desktop-database "$share/applications" >>"$work/mime.log" 2>&1; then
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$work/opened" >"$work/desktop-bin/ratemesh32"
    chmod +x "$work/desktop-bin/ratemesh32"
    loan="$work/The bank's offer.ratemesh"
    cp "$source_dir/tests/data/offer.ratemesh" "$loan"
    cp "$source_dir/tests/data/offer.ratemesh" "$work/renamed"
    desktop_env() {
        env PATH="$work/desktop-bin:$PATH" XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/home/none" \
            XDG_CONFIG_HOME="$work/home/none" XDG_CONFIG_DIRS="$work/home/none" "$@"
    }
    for file in "$loan" "$work/renamed"; do
        type=$(desktop_env gio info -a standard::content-type "$file" 2>&1 \
            | sed -n 's/^ *standard::content-type: //p')
        [ "$type" = "application/x-ratemesh-loan" ] \
            || fail "'$(basename "$file")' is of type '$type', not application/x-ratemesh-loan"
    done
    # The whole answer is read before it is searched: "grep -q" on a pipe stops reading at the
    # first match, and the writer's SIGPIPE then fails the pipeline.
    grep -q "ratemesh32.desktop" <<<"$(desktop_env gio mime application/x-ratemesh-loan)" \
        || fail "the desktop has no application for application/x-ratemesh-loan"
    desktop_env gio open "$loan" >"$work/open.log" 2>&1 || { fail "gio open failed"; cat "$work/open.log"; }
    for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
    [ "$(cat "$work/opened" 2>/dev/null)" = "$loan" ] \
        || fail "opening the loan ran ratemesh32 with '$(cat "$work/opened" 2>/dev/null)'"
else
    fail "update-mime-database or update-desktop-database failed"
    cat "$work/mime.log"
fi

section "manual pages and completion, as installed"
"$here/check-manpage.sh" "$table" "$root/usr/share/man/man1/ratemesh-table.1.gz" \
    "$source_dir/README.md" || fail "the installed ratemesh-table(1) is not the help"
gzip -dc "$root/usr/share/man/man1/ratemesh32.1.gz" \
    | LC_ALL=C groff -man -Tascii -ww -z 2>"$work/man-warnings"
if [ -s "$work/man-warnings" ]; then
    fail "ratemesh32(1) formats with warnings"
    cat "$work/man-warnings"
fi
"$here/check-completion.sh" "$root/usr/share/bash-completion/completions/ratemesh-table" \
    "$table" || fail "the installed completion does not follow the help"

section "lintian"
if command -v lintian >/dev/null; then
    # Every tag down to the informational ones, so that the log shows what remains; errors
    # fail the test.
    lintian --info --display-info --pedantic "$deb" 2>&1 | grep -v '^N:' | tee "$work/lintian" \
        | grep -v 'running with root privileges' || true
    grep -q '^E: ' "$work/lintian" && fail "lintian reports errors"
    echo "lintian: $(grep -c '^E: ' "$work/lintian") errors," \
        "$(grep -c '^W: ' "$work/lintian") warnings"
else
    echo "(lintian is not installed)"
fi

section "install and removal into a private dpkg database"
# dpkg's own root folder with an empty database: the package goes in and comes out again as on
# a real system, and must leave nothing behind. Its dependencies are this machine's and not in
# that database, hence --force-depends.
sys="$work/sys"
mkdir -p "$sys/var/lib/dpkg/info" "$sys/var/lib/dpkg/updates"
touch "$sys/var/lib/dpkg/status"
dpkg_private() { dpkg --root="$sys" --log=/dev/null --force-not-root --force-depends "$@"; }
dpkg_private -i "$deb" >"$work/dpkg.log" 2>&1 || { fail "dpkg -i failed"; cat "$work/dpkg.log"; }
for file in "${expected_files[@]}"; do
    [ -e "$sys/$file" ] || fail "after dpkg -i, /$file is missing"
done
if ! dpkg_private --purge ratemesh32 >>"$work/dpkg.log" 2>&1; then
    fail "dpkg --purge failed"
    cat "$work/dpkg.log"
fi
left=$(cd "$sys" && find . -mindepth 1 -not -path './var' -not -path './var/lib' \
    -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
[ -z "$left" ] || fail "the removal left behind: $(tr "\n" " " <<<"$left")"

if [ "$failures" -gt 0 ]; then
    echo "check-package: $failures failures"
    exit 1
fi
echo "check-package: the package is complete"
