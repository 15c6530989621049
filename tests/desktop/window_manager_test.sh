#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A keyboard-only game on X11 under a real window manager (openbox), with real key presses
# (XTEST, which carry X timestamps as a player's do): each screen is active as soon as it
# opens, and the keyboard comes back to the screen beneath at once when a message box closes.
# Then one press, one action on a busy desktop: the game is stopped (SIGSTOP) while keys and a
# double click arrive, as on a loaded machine, and each press must act once when it goes on.
# Also: modal screens are transient for the screen beneath, only the Title and the Town may be
# closed by the window manager, screens left open by a cave-in follow a Restore, and a window
# destroyed from outside ends the game with its save untouched.
# Last, Enter under each desktop's Qt theme (XDG_CURRENT_DESKTOP) presses the default button.
# Everything runs privately and is stopped by its own process id. Skipped (status 77) only
# where the packages are not installed. Usage: window_manager_test.sh GAME SETUP_DEPS
set -uo pipefail
game="$1"
setup_deps="$2"
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
need_packages "$setup_deps" "Xvfb, openbox, xdotool and Qt's GTK theme" window-managers

make_scratch
on_failure() { cat "$scratch"/*.log; }

export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME
start_xvfb "$scratch/xvfb.log"
start_openbox "$scratch/openbox.log"

active() { xdotool getactivewindow getwindowname 2>/dev/null; }
# Waits until the named window is the active one and has the keyboard.
is_active() { [ "$(active)" = "$1" ]; }
expect_active() {
  wait_until 20 is_active "$1" || fail "'$1' did not become active after $2 (active: '$(active)')"
}
# The window manager may close the active window (its close function, bit 0x20, is offered).
closable() { (($(xprop -id "$(xdotool getactivewindow)" _MOTIF_WM_HINTS | awk -F', ' '{print $2}') & 0x20)); }
keys() { # keys, then the window that must be active after them
  local expected="${!#}"
  xdotool key --delay 40 "${@:1:$#-1}" # 40 ms apart: a quick typist
  expect_active "$expected" "${*:1:$#-1}"
}

(cd "$scratch" && QT_QPA_PLATFORM=xcb exec "$game") >"$scratch/game.log" 2>&1 &
gamepid=$!
started "$gamepid"
expect_active Morvath "the start"
closable || fail "the window manager may not close the Title"
keys Return Town                        # New Game
closable || fail "the window manager may not close the Town"
keys alt+l "Where shall you go?"
keys Down Down Return Crypt             # the Crypt
keys alt+s Encounter                    # a search finds a Skeleton
owner=$(xprop -id "$(xdotool getactivewindow)" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
[ "$owner" = "$(printf 0x%x "$(xdotool search --name '^Crypt$')")" ] || fail "the Encounter is transient for '$owner', not the Crypt"
! closable || fail "the window manager may close the Encounter"
keys Return Encounter                   # a miss, and the Skeleton hits back
keys Return Morvath                     # the kill's message box
# The box closes and the very next key must reach the Crypt: Esc is its Leave.
keys Return Escape "Where shall you go?"
keys Return Town
xdotool key alt+f q                    # File > Quit
timeout 20 tail --pid="$gamepid" -f /dev/null || fail "File > Quit did not end the game"
wait "$gamepid" || fail "the game exited with $?"

# A saved game of a richer knight: weapon 8, 5000 gold and the experience for one level, the
# rest as a new game has it.
record() { printf '%b' "$(printf '\\x02\\x00\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)))"; head -c 124 /dev/zero; }
flag() { printf '\x0b\x00\x00\x00'; head -c 124 /dev/zero; }
{ record 10; record 20; record 10; record 500; record 10; record 5000; record 8; record 1; flag; flag; flag; } >"$scratch/save.fil"
saved() { # the 16-bit value of a record of save.fil (1 to 11)
  od -An -td2 -j $((($1 - 1) * 128 + 2)) -N 2 "$scratch/save.fil" | tr -d ' '
}
# Keys that reach the game while it is stopped, handled in a burst when it goes on.
while_busy() {
  kill -STOP "$gamepid"
  "$@"
  kill -CONT "$gamepid"
}
save_at_the_temple() {
  keys alt+t Temple
  keys alt+s Temple
  keys Escape Town
}
visible_screens() { xdotool search --onlyvisible --pid "$gamepid" 2>/dev/null | while read -r window; do xdotool getwindowname "$window"; done | sort | paste -sd,; }

(cd "$scratch" && QT_QPA_PLATFORM=xcb exec "$game") >"$scratch/game.log" 2>&1 &
gamepid=$!
started "$gamepid"
expect_active Morvath "the second start"
while_busy xdotool key --delay 0 alt+h a a # Help > About, the letter typed twice
expect_active "About this really bad game..." "Help > About chosen twice"
keys Return Morvath
[ "$(visible_screens)" = "Morvath" ] || fail "Help > About chosen twice left these screens open: $(visible_screens)"
keys Tab Return Town                   # Load Game
keys alt+s Store
keys Tab space Tab Store               # Weapon ticked (400 gold), the focus on Ok
while_busy xdotool key --delay 0 Return Return
expect_active Town "two Enters on the Store's Ok"
save_at_the_temple
[ "$(saved 7)/$(saved 6)" = "9/4600" ] || fail "two Enters on the Store's Ok left weapon/gold $(saved 7)/$(saved 6), not 9/4600"

keys alt+s Store
keys Tab space Store                   # Weapon ticked (450 gold)
while_busy xdotool mousemove --window "$(xdotool getactivewindow)" 52 92 click --repeat 2 --delay 1 1 # on Ok
expect_active Town "a double click on the Store's Ok"
save_at_the_temple
[ "$(saved 7)/$(saved 6)" = "10/4150" ] || fail "a double click on Ok left weapon/gold $(saved 7)/$(saved 6), not 10/4150"

keys alt+i Inn
keys space Inn                         # Yes, rest
while_busy xdotool key --delay 0 Return Return
expect_active Town "two Enters on the Inn's Ok"
save_at_the_temple
[ "$(saved 6)" = "4140" ] || fail "two Enters on the Inn's Ok left $(saved 6) gold, not 4140 (one night)"

# A held key acts once: Alt+T held on the Town opens the Temple, and its repeats must not press
# the Temple's Train (the key is held for as long as a player might, well past the X server's
# repeat delay).
xdotool keydown alt+t
sleep 1.5
xdotool keyup alt+t
expect_active Temple "Alt+T held on the Town"
keys alt+s Temple
keys Escape Town
[ "$(saved 8)" = 1 ] || fail "Alt+T held on the Town trained to level $(saved 8)"

while_busy xdotool key --delay 0 Return Tab Return
expect_active Inn "Enter, Tab, Enter on the Town"
[ "$(visible_screens)" = "Inn" ] || fail "Enter, Tab, Enter on the Town left these screens open: $(visible_screens)"
keys Return Town

mountain_or_game_over() { is_active Mountain || is_active "Game Over"; }
cave_in() { # mines until the game-over screen opens beside the Mountain
  for _ in $(seq 100); do
    keys alt+m Morvath
    xdotool key Return
    wait_until 5 mountain_or_game_over || true
    [ "$(active)" = "Game Over" ] && return 0
  done
  fail "the mine never caved in"
}
keys alt+l "Where shall you go?"
keys Down Down Down Return Mountain
cave_in
keys alt+r Town                        # Restart: the Mountain stays open beside the Town
keys alt+s Store
keys Tab space Store                   # Weapon ticked at the new game's price
xdotool windowactivate "$(xdotool search --name '^Mountain$')"
expect_active Mountain "a click on the Mountain"
cave_in
keys alt+s Town                        # Restore
[ "$(visible_screens)" = "Mountain,Town" ] || fail "a Restore after a cave-in left these screens open: $(visible_screens)"

before=$(md5sum <"$scratch/save.fil")
xdotool windowclose "$(xdotool search --name '^Town$')"
timeout 20 tail --pid="$gamepid" -f /dev/null || fail "the game went on without its Town window"
wait "$gamepid" && fail "the game ended with status 0 when its window was destroyed"
grep -q "destroyed from outside" "$scratch/game.log" || fail "no log line said why the game ended"
[ "$(md5sum <"$scratch/save.fil")" = "$before" ] || fail "the save changed when the window was destroyed"

# Enter presses the button drawn as default whatever the desktop, so whatever Qt theme it
# brings (GNOME's, here through Qt's GTK plugin or Qt's own, presses a focused option or check
# box with Enter): the Inn's Ok with No chosen, the chooser's Go, nothing on the Store.
while read -r desktop theme; do
  (cd "$scratch" && exec env ${desktop:+XDG_CURRENT_DESKTOP="$desktop"} ${theme:+QT_QPA_PLATFORMTHEME="$theme"} \
    QT_QPA_PLATFORM=xcb "$game") >"$scratch/game.log" 2>&1 &
  gamepid=$!
  started "$gamepid"
  echo "Enter on the desktop '${desktop:-unset}' ${theme:+with Qt theme $theme}"
  expect_active Morvath "the start"
  keys Return Town
  keys alt+i Inn
  keys Return Town                       # Ok; Yes left alone
  keys alt+l "Where shall you go?"
  keys KP_Enter Town                     # Go, to the Town chosen
  keys alt+s Store
  keys Return Tab KP_Enter Tab Return Town # Armor and Weapon left alone, then Ok
  save_at_the_temple
  [ "$(saved 6)" = 100 ] || fail "Enter left $(saved 6) gold, not 100"
  xdotool key alt+f q
  timeout 20 tail --pid="$gamepid" -f /dev/null || fail "File > Quit did not end the game"
  wait "$gamepid" || fail "the game exited with $?"
done <<'DESKTOPS'
GNOME
GNOME gnome
KDE
XFCE
X-Cinnamon
MATE

DESKTOPS
echo "window manager: passed"
