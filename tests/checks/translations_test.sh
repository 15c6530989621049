#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every translation is complete and up to date: lupdate, run on the source as the
# update_translations target runs it, changes no committed .ts file, and lrelease finds every
# text translated. A text added to the game without its translations fails here, and so does
# a text of the desktop entry or the metainfo without its translations.
# Usage: translations_test.sh LUPDATE LRELEASE SOURCE_DIR
set -euo pipefail
lupdate="$1" lrelease="$2" source="$3"
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
make_scratch

# The English text (its first line) of each unfinished translation in a .ts file.
unfinished_texts() { # .ts file
  awk '/<source>/ { text = $0; sub(/.*<source>/, "", text); sub(/<\/source>.*/, "", text) }
       /type="unfinished"/ { print "  " text }' "$1"
}

shopt -s nullglob
ts_files=("$source"/translations/morvath_*.ts)
[ ${#ts_files[@]} -gt 0 ] || fail "no translations in $source/translations"
sources=("$source"/src/{state,runtime,screens,app}/*.{cpp,h})
for ts in "${ts_files[@]}"; do
  cp "$ts" "$scratch/"
  copy="$scratch/$(basename "$ts")"
  "$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "$copy" >"$scratch/lupdate.log" 2>&1 ||
    fail "lupdate: $(cat "$scratch/lupdate.log")"
  cmp -s "$ts" "$copy" || fail "$(basename "$ts") is out of date with the source: build the update_translations target
$(diff "$ts" "$copy" | head -n 20)"
  report="$("$lrelease" "$copy" -qm "$scratch/out.qm" 2>&1)" || fail "lrelease: $report"
  grep -q ' 0 unfinished)' <<<"$report" ||
    fail "$(basename "$ts") has unfinished translations: $report. The English texts:
$(unfinished_texts "$copy")"
  ! grep -qi 'untranslated\|ignored' <<<"$report" || fail "$(basename "$ts") leaves texts untranslated: $report"
  echo "$(basename "$ts"): $(grep -o 'Generated.*' <<<"$report")"
done

# The texts the application menu and the software stores show, release notes included: each
# English one has its translation into every language the game speaks, and fits where a store
# shows it.
metainfo="$source/data/org.morvath.Morvath.metainfo.xml.in"
desktop="$source/data/org.morvath.Morvath.desktop.in"
for ts in "${ts_files[@]}"; do
  code="$(basename "$ts" .ts)"
  code="${code#morvath_}"
  for tag in summary p li caption; do
    english="$(grep -c "<$tag>" "$metainfo" || true)"
    translated="$(grep -c "<$tag xml:lang=\"$code\">" "$metainfo" || true)"
    [ "$english" = "$translated" ] || fail "the metainfo has $english <$tag> in English, $translated in '$code'"
  done
  # A store cuts a summary after 35 characters; the developer is named in the page's language.
  summary="$(sed -n "s|.*<summary xml:lang=\"$code\">\(.*\)</summary>.*|\1|p" "$metainfo")"
  length="$(printf %s "$summary" | LC_ALL=C.UTF-8 wc -m)"
  [ "$length" -le 35 ] || fail "the metainfo's summary in '$code' has $length characters, a store shows 35: $summary"
  grep -q "^ *<name xml:lang=\"$code\">" "$metainfo" || fail "the metainfo names no developer in '$code'"
  for key in Name GenericName Comment Keywords; do
    grep -q "^${key}\[$code\]=" "$desktop" || fail "the desktop entry has no ${key}[$code]"
  done
done
