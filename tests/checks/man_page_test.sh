#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A man page renders as a reader sees it: groff gives no warning, mandoc's lint (where mandoc
# is installed) finds no fault, and a page that turns hyphenation off is left-aligned, since
# justified lines without hyphens open wide gaps between words.
# Usage: man_page_test.sh GROFF PAGE [MANDOC]
set -euo pipefail
groff="$1" page="$2" mandoc="${3:-}"
source "$(dirname "$0")/../lib/desktop_test_lib.sh"

warnings="$("$groff" -k -ww -man -Tutf8 -z "$page" 2>&1)" || fail "groff: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"

if [ -n "$mandoc" ]; then
  lint="$("$mandoc" -Tlint "$page" 2>&1)" || fail "mandoc: $lint"
  [ -z "$lint" ] || fail "mandoc finds: $lint"
fi

if grep -q '^\.nh' "$page"; then
  # Between two words, one space, or two after the end of a sentence (groff's own spacing).
  # The running header and footer are laid out in columns and are left out.
  gaps="$("$groff" -k -man -Tutf8 -P-cbou -rLL=78n "$page" | sed '1d;$d' |
    grep -nP '\S(?<![.!?:])\s{2,}\S|[.!?:]\s{3,}\S' || true)"
  [ -z "$gaps" ] || fail "justified without hyphenation, with wide gaps:
$gaps"
fi
echo "ok: $page"
