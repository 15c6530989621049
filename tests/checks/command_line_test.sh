#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The command line answers --help and --version without a display, refuses what it does not
# know with the usage on stderr and a non-zero status, and never takes an argument as a path.
# Usage: command_line_test.sh MORVATH_EXECUTABLE BLOCK_VERSION
set -uo pipefail
game="$1"
block_version="$2"
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
make_scratch

# No display at all: anything that tried to start the window system would fail loudly.
# English unless a test names a language, as the desktop would: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
in_language() {
  (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb "$@" >out 2>err)
}
run() { in_language "$game" "$@"; }

# Options combine as in GNU tools: short ones group, and the first of help and version answers.
expect_help() {
  run "$@" || fail "'$*' exits with $?"
  grep -q '^Usage: ' "$scratch/out" || fail "'$*' prints no usage"
  grep -q -- '--version' "$scratch/out" || fail "'$*' does not list --version"
  ! grep -q -- '--help-all' "$scratch/out" || fail "'$*' offers --help-all, which would print the same"
  [ ! -s "$scratch/err" ] || fail "'$*' wrote to stderr: $(cat "$scratch/err")"
}
expect_version() {
  run "$@" || fail "'$*' exits with $?"
  [ "$(cat "$scratch/out")" = "Morvath $block_version" ] || fail "'$*' prints '$(cat "$scratch/out")'"
}
expect_help --help
expect_help -h
expect_help --help --version
expect_help -hv
expect_help -h save.fil
expect_version --version
expect_version -v
expect_version --version --help
expect_version -vh
expect_version -platform offscreen --version
expect_version -style=Fusion -v
expect_version --platform offscreen -v

expect_refused() { # arguments, what stderr must say
  local status
  run "${@:1:$#-1}"
  status=$?
  [ "$status" -eq 2 ] || fail "'${*:1:$#-1}' exits with $status, expected 2"
  grep -qF -- "${!#}" "$scratch/err" || fail "'${*:1:$#-1}' says: $(cat "$scratch/err")"
  grep -q '^Usage: ' "$scratch/err" || fail "'${*:1:$#-1}' gives no usage on stderr"
  [ ! -s "$scratch/out" ] || fail "'${*:1:$#-1}' wrote to stdout"
}
expect_refused --bogus "Unknown option 'bogus'"
expect_refused --help-all "Unknown option 'help-all'"
expect_refused -vx "Unknown option 'x'"
expect_refused -- -h "Unexpected argument '-h'"
expect_refused -x "Unknown option 'x'"
expect_refused save.fil "Unexpected argument 'save.fil'"
expect_refused '$(touch pwned)' "Unexpected argument"
expect_refused --platform "Missing value after '--platform'"
[ ! -e "$scratch/pwned" ] && [ ! -e "$scratch/save.fil" ] || fail "an argument touched a file"

# Help and errors in the desktop's language, read before any window exists, whichever of the
# variables names it. Each line: the environment, then what --help and an unknown option must say.
expect_in_language() { # environment, usage line, a line of the description, the unknown option's error
  in_language env "$1" "$game" --help || fail "--help under $1 exits with $?"
  grep -q "^$2" "$scratch/out" || fail "--help under $1 says: $(head -n 1 "$scratch/out")"
  grep -qF -- "$3" "$scratch/out" || fail "--help under $1 is not translated: $(cat "$scratch/out")"
  ! grep -qF -- "A small fantasy" "$scratch/out" || fail "--help under $1 is partly English: $(cat "$scratch/out")"
  ! grep -q -- "Keep the saved game\|Displays" "$scratch/out" || fail "--help under $1 keeps English options"
  in_language env "$1" "$game" --bogus
  grep -qF -- "$4" "$scratch/err" || fail "--bogus under $1 says: $(cat "$scratch/err")"
  grep -q "^$2" "$scratch/err" || fail "--bogus under $1 gives its usage as: $(cat "$scratch/err")"
  in_language env "$1" "$game" stray
  ! grep -q "Unexpected argument" "$scratch/err" || fail "a stray argument under $1 is refused in English"
}
# The errors are the game's own, in its typography, where Qt's translation (installed beside
# it) has a text of its own for the same error: 'Option inconnue "bogus".' would be Qt's.
nbsp=$'\xc2\xa0'
# shellcheck disable=SC1111 # German quotation marks, as the game prints them
expect_in_language LANGUAGE=de "Aufruf: " "Ein kleines Fantasy-Rollenspiel" "Unbekannte Option „bogus“."
expect_in_language LC_ALL=fr_FR.UTF-8 "Utilisation" "Un petit jeu de rôle fantastique" "Option inconnue «${nbsp}bogus${nbsp}»."
expect_in_language LC_MESSAGES=es_MX.UTF-8 "Uso: " "Un pequeño juego de rol de fantasía" "Opción desconocida «bogus»."
expect_in_language LANG=es_ES.UTF-8 "Uso: " "Un pequeño juego de rol de fantasía" "Opción desconocida «bogus»."
expect_in_language LANGUAGE=fr:de "Utilisation" "Un petit jeu de rôle fantastique" "Option inconnue «${nbsp}bogus${nbsp}»."
in_language env LANGUAGE=de "$game" --help=x
# shellcheck disable=SC1111
grep -qF -- "Unerwarteter Wert nach „--help“." "$scratch/err" || fail "--help=x under LANGUAGE=de says: $(cat "$scratch/err")"
in_language env LANGUAGE=de "$game" --version || fail "--version under LANGUAGE=de exits with $?"
[ "$(cat "$scratch/out")" = "Morvath $block_version" ] || fail "--version under LANGUAGE=de prints '$(cat "$scratch/out")'"

# No window system to be had: Qt's own message and a non-zero status, at once, never a hang.
expect_no_window_system() { # what stderr must say, then the environment
  local says="$1" status
  shift
  (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch" "$@" \
    timeout 30 "$game" >out 2>err)
  status=$?
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "'$*' exits with $status"
  grep -qF -- "$says" "$scratch/err" || fail "'$*' says: $(cat "$scratch/err")"
}
expect_no_window_system 'Could not find the Qt platform plugin "nosuchplugin"' QT_QPA_PLATFORM=nosuchplugin
expect_no_window_system "could not connect to display :4242" DISPLAY=:4242
expect_no_window_system "no Qt platform plugin could be initialized" WAYLAND_DISPLAY=nowhere-4242
# As the menu starts it: --data-folder alone starts the game, and its folder is made before the
# window system is asked; with a value it is refused.
expect_no_window_system 'Could not find the Qt platform plugin "nosuchplugin"' XDG_DATA_HOME="$scratch/xdg" QT_QPA_PLATFORM=nosuchplugin
[ ! -e "$scratch/xdg" ] || fail "the game made a data folder without --data-folder"
(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/xdg" QT_QPA_PLATFORM=nosuchplugin \
  timeout 30 "$game" --data-folder >out 2>err)
[ -d "$scratch/xdg/morvath" ] || fail "--data-folder did not make the data folder: $(cat "$scratch/err")"
grep -qF 'Could not find the Qt platform plugin "nosuchplugin"' "$scratch/err" || fail "--data-folder says: $(cat "$scratch/err")"
expect_refused --data-folder=x "Unexpected value after '--data-folder'"
echo "command line: passed"
