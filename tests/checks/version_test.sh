#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The version is written once, in CMakeLists.txt: the man page, the metainfo's newest release,
# NEWS.md's newest dated section and the Debian changelog (where the source has debian/, which
# the release tarball leaves out) all carry that same version.
# Usage: version_test.sh PLAIN_VERSION MAN_PAGE METAINFO NEWS DEBIAN_CHANGELOG
set -euo pipefail
version="$1"
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
grep -q "^\.TH MORVATH 6 .* \"Morvath $version\"" "$2" || fail "the man page is not for $version"
newest="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$3" | head -n 1)"
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, CMakeLists.txt says $version"
dated="$(sed -n 's/^## \([^ ]*\) ([0-9-]*)$/\1/p' "$4" | head -n 1)"
[ "$dated" = "$version" ] || fail "NEWS.md's newest dated section is for '$dated', CMakeLists.txt says $version"
if [ -f "$5" ]; then
  changelog="$(head -n 1 "$5" | sed -n 's/^morvath (\([^)]*\)).*/\1/p')"
  upstream="${changelog%-*}"
  # A snapshot of the work after a release (scripts/package) is VERSION+git...
  [ "${upstream%%+git*}" = "$version" ] || fail "debian/changelog says $changelog, CMakeLists.txt $version"
fi
echo "version $version everywhere"
