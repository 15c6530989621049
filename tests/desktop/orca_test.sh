#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A blind player's short game under Orca: real keys go in through XTEST and the test reads
# what Orca itself says. Everything runs privately (display, buses, speech, Orca's settings)
# and is stopped by its own process id. Skipped (status 77) only where Orca is not
# installed. Usage: orca_test.sh GAME SETUP_DEPS [GAME_OPTION]
set -uo pipefail
game="$1"
setup_deps="$2"
game_options=("${@:3}")
source "$(dirname "$0")/../lib/orca_desktop_lib.sh"


mark="$(grep -ac 'SPEECH OUTPUT' "$scratch/orca.log")"
(cd "$scratch/data" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$game" "${game_options[@]}") >"$scratch/game.log" 2>&1 &
started $!
gamepid=$!
hear "Morvath" "the game started"
hear "New Game" "the game started"
# F10 opens the menu bar, as Alt+F does: its first item is read, then the menu's name, as a menu. Esc leaves the
# menu for the bar, and the bar for the screen.
key F10 "Quit" "File menu"
key Escape "File"
key Escape "New Game"
chord alt f "Quit" "File menu"
key Escape "File"
key Escape "New Game"
key Tab "Load Game"
key Tab "Story"
key Return "Story" "You are a knight from a far off land."
key Return "Morvath dialog" "Story push button|Story button"
key shift+Tab "Load Game"
key shift+Tab "New Game"

key Return "Town" "Level: 1. Health: 10 of 10. Gold: 100."
in_order "Town" "Level: 1. Health: 10 of 10. Gold: 100."
key alt+l "Where shall you go?" "selected radio button"
key Down "Swamp"
key Down "Crypt"
key Return "Crypt"
key alt+s "Encounter" "Creatrue: Skeleton"
key Return "You miss. You are hit. Health: 9 of 10."
hits="$(said | grep -c 'You are hit')"
[ "$hits" -eq 1 ] || fail "the round was said $hits times"
key Return "You have killed the Skeleton."
key Return "Crypt" "+5 gold, +10 experience. Gold: 105."
in_order "Crypt" "+5 gold"
key Escape "Where shall you go?"
key Return "Town"
key alt+s "Store" "Armor, 100 gold" "not checked"
key space "Armor, ticked. Cost: 100 gold."
key alt+o "You bought better armor. Gold: 5."
key alt+t "Temple"
key alt+s "The game was saved."
key Tab "Load"
key space "Game loaded. Level: 1. Health: 9 of 10. Gold: 5."
key F2 "Level: 1. Health: 9 of 10. Gold: 5. Experience: 10. Experience needed: 500."
key Escape "Town"
key alt+i "Inn" "You must kill the Dragon." "Yes"
in_order "Inn" "Level: 1. Health: 9 of 10. Gold: 5."
key Down "No"
key Up "Yes"
# An arrow key moves within the frame, not into it again: Orca 48 names the options' group with
# each option ("Rest?"), as is its way, but neither says the frame itself again.
rests="$(said | grep -c 'Rest? panel')"
[ "$rests" -eq 0 ] || fail "the frame was said again on an arrow key"
# Ok with "No" chosen leaves without a rest, and says so over the Town.
key Down "No"
key Return "Town" "You did not rest."
in_order "Town" "You did not rest."
key alt+i "Inn" "Level: 1. Health: 9 of 10. Gold: 5."

# The accessibility bus goes away mid-game: the game plays on, and says nothing more.
stop_with_children "$atspi"
xdotool key --clearmodifiers Down alt+o # No rest, Ok
timeout 20 xdotool search --sync --onlyvisible --name '^Town$' >/dev/null || fail "no Town after the bus went"
kill -0 "$gamepid" 2>/dev/null || fail "the game ended when the accessibility bus went"

kills="$(grep -a 'SPEECH OUTPUT' "$scratch/orca.log" | grep -c 'You have killed the Skeleton')"
[ "$kills" -eq 1 ] || fail "the kill was said $kills times"
[ -z "${ORCA_TEST_SHOW:-}" ] || grep -a "SPEECH OUTPUT" "$scratch/orca.log"
echo "Orca: a blind player's short game, passed"
