#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A keyboard-only game on X11 under a real window manager (openbox), with real key presses
# (XTEST, which carry X timestamps as a player's do): each screen is active as soon as it
# opens, and the keyboard comes back to the screen beneath at once when a message box closes.
# Everything runs privately and is stopped by its own process id. Skipped (status 77) only
# where the packages cannot be installed. Usage: window_manager_test.sh GAME SETUP_DEPS
set -uo pipefail
game="$1"
setup_deps="$2"
source "$(dirname "$0")/desktop_test_lib.sh"
need_packages "$setup_deps" "Xvfb, openbox and xdotool" xvfb openbox xdotool x11-utils

scratch="$(mktemp -d)"
pids=()
cleanup() {
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do
    kill "${pids[k]}" 2>/dev/null && timeout 10 tail --pid="${pids[k]}" -f /dev/null
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$scratch"/*.log >&2; exit 1; }

export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
start_xvfb "$scratch/xvfb.log"
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; tick; done

active() { xdotool getactivewindow getwindowname 2>/dev/null; }
# Waits until the named window is the active one and has the keyboard.
expect_active() {
  for _ in $(seq 200); do
    [ "$(active)" = "$1" ] && return 0
    tick
  done
  fail "'$1' did not become active after $2 (active: '$(active)')"
}
keys() { # keys, then the window that must be active after them
  local expected="${!#}"
  xdotool key --delay 40 "${@:1:$#-1}" # 40 ms apart: a quick typist
  expect_active "$expected" "${*:1:$#-1}"
}

(cd "$scratch" && QT_QPA_PLATFORM=xcb exec "$game") >"$scratch/game.log" 2>&1 &
gamepid=$!
pids+=("$gamepid")
expect_active Morvath "the start"
keys Return Town                        # New Game
keys alt+l "Where shall you go?"
keys Down Down Return Crypt             # the Crypt
keys alt+s Encounter                    # a search finds a Skeleton
keys Return Encounter                   # a miss, and the Skeleton hits back
keys Return Morvath                     # the kill's message box
# The box closes and the very next key must reach the Crypt: Esc is its Leave.
keys Return Escape "Where shall you go?"
keys Return Town
xdotool key alt+f q                    # File > Quit
timeout 20 tail --pid="$gamepid" -f /dev/null || fail "File > Quit did not end the game"
wait "$gamepid" || fail "the game exited with $?"
echo "window manager: passed"
