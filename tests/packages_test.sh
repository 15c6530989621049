#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/packages.list and the Debian packaging name the same packages: debian/control's
# Build-Depends are the build purpose (with build-essential, which Debian takes as given), and
# those it needs only for the tests (<!nocheck>) are among what playing and the unit tests
# need; debian/tests/control's Depends are the autopkgtest purpose, the game itself aside.
# Usage: packages_test.sh SOURCE_DIR
set -euo pipefail
source="$1"
source "$(dirname "$0")/desktop_test_lib.sh"
listed() { "$source/scripts/setup-deps" --list trixie "$@" | sort -u; }
# A control field's packages, first alternatives, without versions or profiles; the <!nocheck>
# ones alone with "nocheck", the others without.
field() { # file, field, [nocheck]
  sed -n "/^$2:/,/^[A-Z][A-Za-z-]*:/p" "$1" | sed '1s/^[^:]*://; $ { /^[A-Z][A-Za-z-]*:/d }' | tr '\n' ' ' |
    tr ',' '\n' | sed 's/|.*//' | if [ "${3:-}" = nocheck ]; then grep '<!nocheck>'; else grep -v '<!nocheck>'; fi |
    sed 's/([^)]*)//g; s/<[^>]*>//g' | tr -d ' ' | grep -v '^$' | sort -u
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
differ "debian/tests/control's Depends" "$(listed autopkgtest | grep -vx autopkgtest)" \
  "$(field "$source/debian/tests/control" Depends | grep -vx morvath)"
echo "the packaging names the packages of scripts/packages.list"
