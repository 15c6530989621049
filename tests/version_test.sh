#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The version is written once, in CMakeLists.txt: the man page, the metainfo and the Debian
# changelog all carry that same version.
# Usage: version_test.sh PLAIN_VERSION MAN_PAGE METAINFO DEBIAN_CHANGELOG
set -euo pipefail
version="$1"
source "$(dirname "$0")/desktop_test_lib.sh"
grep -q "^\.TH MORVATH 6 .* \"Morvath $version\"" "$2" || fail "the man page is not for $version"
grep -q "<release version=\"$version\"" "$3" || fail "the metainfo's latest release is not $version"
changelog="$(head -n 1 "$4" | sed -n 's/^morvath (\([^)]*\)).*/\1/p')"
[ "${changelog%%-*}" = "$version" ] || fail "debian/changelog says $changelog, CMakeLists.txt $version"
echo "version $version everywhere"
