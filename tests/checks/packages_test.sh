#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/packages.list and the Debian packaging name the same packages: debian/control's
# Build-Depends are the build purpose (with build-essential, which Debian takes as given), and
# those it needs only for the tests (<!nocheck>) are among what playing and the unit tests
# need; debian/tests/control's Depends are the autopkgtest purpose, the game, the runner and its
# root maker aside.
# Usage: packages_test.sh SOURCE_DIR
set -euo pipefail
source="$1"
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
listed() { "$source/scripts/setup-deps" --list trixie "$@" | sort -u; }
# A control field's packages in every stanza: first alternatives, without versions,
# architectures, qualifiers or build profiles; with "nocheck" only those the tests alone need
# (<!nocheck>), without it the others.
field() { # file, field, [nocheck]
  awk -v field="$2" 'BEGIN { RS = ""; FS = "\n" }
    { grab = 0
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^#/) continue
        if (index($i, field ":") == 1) { grab = 1; print substr($i, length(field) + 2); continue }
        if (grab && $i ~ /^[ \t]/) { print $i; continue }
        grab = 0 }
      print "," }' "$1" |
    tr '\n' ' ' | tr ',' '\n' | sed 's/|.*//' |
    if [ "${3:-}" = nocheck ]; then grep '<!nocheck>'; else grep -v '<!nocheck>'; fi |
    sed 's/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/:[a-z]*//g' | tr -d ' \t' | grep -v '^$' | sort -u
}
differ() { # what, expected, actual
  [ "$2" = "$3" ] || fail "$1 differ from scripts/packages.list:
$(diff <(echo "$2") <(echo "$3") | grep '^[<>]' | sed 's/^</  only in the list:/; s/^>/  only in the packaging:/')"
}

control="$source/debian/control"
differ "debian/control's Build-Depends" "$(listed build | grep -vx build-essential)" \
  "$(field "$control" Build-Depends | grep -v '^debhelper-compat$')"
outside="$(comm -23 <(field "$control" Build-Depends nocheck) <(listed play unit-tests))"
[ -z "$outside" ] || fail "debian/control's test-only Build-Depends are not in the list's play or unit-tests: $outside"
differ "debian/tests/control's Depends" "$(listed autopkgtest | grep -vx 'autopkgtest\|mmdebstrap')" \
  "$(field "$source/debian/tests/control" Depends | grep -vx morvath)"
echo "the packaging names the packages of scripts/packages.list"
