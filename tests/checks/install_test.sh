#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs Morvath into a scratch prefix, validates what the desktop reads, and checks that
# the menu entry starts the installed game itself, saving in its data folder, and that each of
# the game's translations is installed: the game speaks it, and its man page, menu entry and
# store texts are there.
# Usage: install_test.sh BUILD_DIR BINDIR FULL_BINDIR MANDIR SOURCE_DIR HOMEPAGE LANGUAGE...
set -euo pipefail
build="$1"
bindir="$2"
full_bindir="$3"
mandir="$4"
source="$5"
homepage="$6"
shift 6
languages=("$@")
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
make_scratch

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in "$bindir/morvath" "$mandir/man6/morvath.6" \
  share/applications/org.morvath.Morvath.desktop \
  share/metainfo/org.morvath.Morvath.metainfo.xml \
  share/icons/hicolor/scalable/apps/org.morvath.Morvath.svg; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
grep -qxF "Exec=\"$full_bindir/morvath\" --data-folder" "$prefix/share/applications/org.morvath.Morvath.desktop" ||
  fail "the menu entry does not start $full_bindir/morvath --data-folder"
desktop-file-validate "$prefix/share/applications/org.morvath.Morvath.desktop" || fail "desktop entry"
# Qt's X11 class is the executable's name with a capital: desktops match windows to the entry by it.
grep -qx 'StartupWMClass=Morvath' "$prefix/share/applications/org.morvath.Morvath.desktop" || fail "StartupWMClass"
metainfo="$prefix/share/metainfo/org.morvath.Morvath.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "metainfo"
# Every screenshot the stores are pointed to is in the tree, a whole window of at least the
# 624x351 they ask for, and its size is the one the metainfo gives.
sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)"[^>]*>\([^<]*\)</image>.*|\1 \2 \3|p' "$metainfo" >"$scratch/shots"
[ "$(wc -l <"$scratch/shots")" -ge 4 ] || fail "the metainfo lists no screenshots"
while read -r width height url; do
  image="$source/${url#"$homepage"/}"
  [ -f "$image" ] || fail "screenshot $url is not in the tree"
  [ "$width" -ge 624 ] && [ "$height" -ge 351 ] || fail "screenshot $url is ${width}x$height"
  read -r real_width real_height < <(od -An -tu1 -j16 -N8 "$image" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [ "$real_width x $real_height" = "$width x $height" ] || fail "$image is ${real_width}x$real_height, the metainfo says ${width}x$height"
done <"$scratch/shots"
# Menus and software centres show the entry and the description in the player's language,
# man shows the page in it, the player's guide is there in it, and the game answers in it (its
# translations are built in).
[ ${#languages[@]} -gt 0 ] || fail "no languages given"
help_in() {
  (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES LANGUAGE="$1" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb "$prefix/$bindir/morvath" --help)
}
english_help="$(help_in en)"
for language in "${languages[@]}"; do
  [ -e "$prefix/$mandir/$language/man6/morvath.6" ] || fail "not installed: $mandir/$language/man6/morvath.6"
  [ -e "$prefix/share/doc/morvath/README.$language.md" ] || fail "not installed: the guide share/doc/morvath/README.$language.md"
  [ "$(help_in "$language")" != "$english_help" ] || fail "the installed game does not speak '$language': --help is in English"
  for key in Name GenericName Comment Keywords; do
    grep -q "^${key}\[$language\]=" "$prefix/share/applications/org.morvath.Morvath.desktop" || fail "no ${key}[$language]"
  done
  for element in summary p li; do
    grep -q "<$element xml:lang=\"$language\">" "$prefix/share/metainfo/org.morvath.Morvath.metainfo.xml" ||
      fail "no $element in $language in the metainfo"
  done
done

echo "install: passed"
