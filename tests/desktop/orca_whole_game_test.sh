#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A blind player's whole game under Orca, to its ending: the help key, a death in the Crypt
# and Restore, the three bosses, the Inn's Go Home and the ending screen. Real keys go in
# through XTEST and the test reads what Orca itself says; the draws are scripted_game's
# --whole-game ones. Everything runs privately and is stopped by its own process id.
# Skipped (status 77) only where Orca is not installed. Usage: orca_whole_game_test.sh GAME SETUP_DEPS
set -uo pipefail
game="$1"
setup_deps="$2"
source "$(dirname "$0")/../lib/orca_desktop_lib.sh"


# What Orca has said since the last key, and how often it said a text in the whole game.
said_count() { grep -a 'SPEECH OUTPUT' "$scratch/orca.log" | grep -cF -- "$1"; }
never_said() { # text, after what
  said | grep -qF -- "$1" && fail "Orca said '$1' $2"
  return 0
}

mark="$(grep -ac 'SPEECH OUTPUT' "$scratch/orca.log")"
(cd "$scratch/data" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$game" --whole-game) >"$scratch/game.log" 2>&1 &
started $!
gamepid=$!
hear "New Game" "the game started"

# The help, on the title screen, read as it opens and closed by Esc.
key F1 "Kill the Dragon, the Lich and the Giant Toad"
for line in "F1: this help." "F2: say the level, the health and the gold." "Ctrl+0: the designed size."; do
  grep -aqF -- "$line" "$scratch/orca.log" || fail "the help did not say '$line'"
done
key Escape "New Game"

# A new hero dies to a Zombie: each round is read once, with health as F2 says it.
key Return "Town" "Level: 1. Health: 10 of 10. Gold: 100."
key alt+l "Where shall you go?"
key Down "Swamp"
key Down "Crypt"
key Return "Crypt"
key alt+s "Encounter" "Creatrue: Zombie"
key Return "You miss. You are hit. Health: 6 of 10."
[ "$(said_count 'You are hit')" -eq 1 ] || fail "a round was read more than once"
key Return "You miss. You are hit. Health: 2 of 10."
key Return "You have been killed by the Zombie."
key Return "Game Over" "You have died and your quest is a failure."
# Restore brings back the saved hero: the Town says the restored values, not the last round.
key Return "Town" "Level: 10. Health: 100 of 100. Gold: 1000."
never_said "You miss." "after Restore"
key F2 "Level: 10. Health: 100 of 100. Gold: 1000."

# The Giant Toad, in the Swamp.
key alt+l "Where shall you go?"
key Down "Swamp"
key Return "Swamp" "Inside the swamp you see a strange pool of water."
in_order "Swamp" "Inside the swamp you see a strange pool of water."
# The pool sickens: the health is said as everywhere else, the health now first.
key alt+d "The water made you feel sick."
key Return "Health: 99 of 100"
key alt+t "Encounter" "Creatrue: Giant Toad"
[ "$(said_count 'Creatrue: Giant Toad')" -eq 1 ] || fail "the Giant Toad's name was said more than once"
key Return "You have killed the Giant Toad."
key Return "Swamp" "+500 gold, +500 experience. Gold: 1500."
key Escape "Where shall you go?"

# The Lich, in the Crypt: "Fight &Lich" shares Alt+L with "&Leave", so the key may need pressing twice.
key Down "Swamp"
key Down "Crypt"
key Return "Crypt"
key alt+o "The coffin was trapped and you lost 1 health."
key Return "Health: 98 of 100"
key alt+l "button"
said | grep -qF "Fight Lich" || key alt+l "Fight Lich"
key Return "Encounter" "Creatrue: Lich"
key Return "You have killed the Lich."
key Return "Crypt"
key Escape "Where shall you go?"

# The Red Dragon, on the Mountain.
key Down "Swamp"
key Down "Crypt"
key Down "Mountain"
key Return "Mountain"
key alt+d "Encounter" "Creatrue: Red Dragon"
key Return "You have killed the Red Dragon."
key Return "Mountain"
key Escape "Where shall you go?"
key Return "Town"

# The Inn knows the quest is done; Go Home shows the ending, whose Ok ends the game.
key alt+i "Inn" "You have killed the Dragon. You have killed the Lich. You have killed the Toad." "Go Home, ends the game."
[ "$(said_count 'Health: 100/')" -eq 0 ] || fail "the health was said in its printed form"
key alt+h "The End"
mark="$(grep -ac 'SPEECH OUTPUT' "$scratch/orca.log")"
xdotool key --clearmodifiers Return
wait_until 20 eval "! kill -0 $gamepid 2>/dev/null" || fail "the ending's Ok did not end the game"

[ -z "${ORCA_TEST_SHOW:-}" ] || grep -a "SPEECH OUTPUT" "$scratch/orca.log"
echo "Orca: a blind player's whole game, passed"
