#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs Morvath into a scratch prefix, validates what the desktop reads, and checks the
# menu launcher: the save folder it picks, and that no path from the environment runs.
# Usage: install_test.sh BUILD_DIR TEST_LAUNCHER BINDIR LIBEXECDIR MANDIR
set -euo pipefail
build="$1"
launcher="$2"
bindir="$3"
libexecdir="$4"
mandir="$5"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in "$bindir/morvath" "$libexecdir/morvath/morvath-launch" "$mandir/man6/morvath.6" \
  "$mandir/de/man6/morvath.6" "$mandir/es/man6/morvath.6" "$mandir/fr/man6/morvath.6" \
  share/applications/org.morvath.Morvath.desktop \
  share/metainfo/org.morvath.Morvath.metainfo.xml \
  share/icons/hicolor/scalable/apps/org.morvath.Morvath.svg; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/$libexecdir/morvath/morvath-launch" ] || fail "the launcher is not executable"
desktop-file-validate "$prefix/share/applications/org.morvath.Morvath.desktop" || fail "desktop entry"
# Qt's X11 class is the executable's name with a capital: desktops match windows to the entry by it.
grep -qx 'StartupWMClass=Morvath' "$prefix/share/applications/org.morvath.Morvath.desktop" || fail "StartupWMClass"
appstreamcli validate --no-net "$prefix/share/metainfo/org.morvath.Morvath.metainfo.xml" || fail "metainfo"
# Menus and software centres show the entry and the description in the player's language.
for language in de es fr; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$prefix/share/applications/org.morvath.Morvath.desktop" || fail "no $key[$language]"
  done
  for element in summary p li; do
    grep -q "<$element xml:lang=\"$language\">" "$prefix/share/metainfo/org.morvath.Morvath.metainfo.xml" ||
      fail "no $element in $language in the metainfo"
  done
done

home="$scratch/home"
mkdir -p "$home"
expect_folder() { # XDG_DATA_HOME value, expected folder
  local got
  got="$(cd "$scratch" && env -i HOME="$home" XDG_DATA_HOME="$1" PATH=/usr/bin:/bin "$launcher")"
  [ "$got" = "$2" ] || fail "XDG_DATA_HOME='$1' started in '$got', expected '$2'"
  [ -d "$2" ] || fail "'$2' was not created"
}
expect_folder "" "$home/.local/share/morvath"
expect_folder "relative/path" "$home/.local/share/morvath"
expect_folder "$scratch/my data" "$scratch/my data/morvath"
hostile="$scratch/\$(touch pwned); touch pwned2 \`touch pwned3\`"
expect_folder "$hostile" "$hostile/morvath"
for trap_file in pwned pwned2 pwned3; do
  [ ! -e "$scratch/$trap_file" ] && [ ! -e "$home/$trap_file" ] || fail "a path from the environment was run"
done
echo "install and launcher: passed"
