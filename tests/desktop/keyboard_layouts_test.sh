#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The zoom keys and the access keys by the keys a player presses on each keyboard layout, on
# X11, with real key presses (XTEST): Ctrl and the key +, - or 0 is printed on changes the zoom
# (also while a message box is open), Alt and the key of a control's underlined letter presses
# it, and that letter alone picks the item of an open menu. On a French or Belgian keyboard the
# key 0 gives à unshifted; a Russian one has no Latin letters, alone or before a US layout. Tab
# and Enter work whatever the layout. Then Ctrl+à under Wayland (weston), on a screen and in a
# message box. Everything runs privately (Xvfb, openbox, weston) and is stopped by its own
# process id. Skipped (status 77) only where the packages are not installed.
# Usage: keyboard_layouts_test.sh GAME SETUP_DEPS (GAME: scripted_game, for --report-windows)
set -uo pipefail
game="$1"
setup_deps="$2"
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
need_packages "$setup_deps" "Xvfb, openbox, setxkbmap, xdotool, weston and Qt's Wayland plugin" keyboards

make_scratch
on_failure() { show_files "$scratch"/*.log "$settings"; }

private_home
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME
settings="$XDG_CONFIG_HOME/morvath/morvath.conf"
start_xvfb "$scratch/xvfb.log"
start_openbox "$scratch/openbox.log"

active() { xdotool getactivewindow getwindowname 2>/dev/null; }
is_active() { [ "$(active)" = "$1" ]; }
expect_active() { # window title, what was typed
  wait_until 20 is_active "$1" || fail "$layout: '$1' did not become active after $2 (active: '$(active)')"
}
keys() { # keys, then the window that must be active after them
  xdotool key --delay 40 "${@:1:$#-1}"
  expect_active "${!#}" "${*:1:$#-1}"
}
zoomed() { grep -qx "zoom=$1" "$settings" 2>/dev/null; }
expect_zoom() { # key, the zoom in percent it must leave, where
  xdotool key "$1"
  wait_until 20 zoomed "$2" || fail "$layout: $1 $3 did not leave the zoom at $2% ($(cat "$settings" 2>/dev/null))"
}

# Each row: the layout (setxkbmap -layout), then the keys as printed on that keyboard, unshifted
# where the layout has them so: zoom in, zoom out, the designed size, and the keys of the
# letters S, O, F and Q.
rows=(
  "us     ctrl+equal ctrl+minus ctrl+0      s             o              f          q"
  "de     ctrl+plus  ctrl+minus ctrl+0      s             o              f          q"
  "fr     ctrl+equal ctrl+minus ctrl+agrave s             o              f          q"
  "be     ctrl+equal ctrl+minus ctrl+agrave s             o              f          q"
  "ch     ctrl+plus  ctrl+minus ctrl+0      s             o              f          q"
  "se     ctrl+plus  ctrl+minus ctrl+0      s             o              f          q"
  "ru     ctrl+equal ctrl+minus ctrl+0      Cyrillic_yeru Cyrillic_shcha Cyrillic_a Cyrillic_shorti"
  "ru,us  ctrl+equal ctrl+minus ctrl+0      Cyrillic_yeru Cyrillic_shcha Cyrillic_a Cyrillic_shorti"
)
for row in "${rows[@]}"; do
  read -r layout larger smaller designed s o f q <<<"$row"
  setxkbmap -layout "$layout" || fail "$layout: setxkbmap refused it"
  rm -f "$settings"
  (cd "$scratch" && QT_QPA_PLATFORM=xcb exec "$game") >"$scratch/game.log" 2>&1 &
  gamepid=$!
  started "$gamepid"
  expect_active Morvath "the start"
  keys Return Town # New Game

  expect_zoom "$larger" 125 "on the Town"
  expect_zoom "$larger" 150 "on the Town"
  expect_zoom "$smaller" 125 "on the Town"
  expect_zoom "$designed" 100 "on the Town"
  keys F1 Morvath # the help, in a message box
  expect_zoom "$larger" 125 "with the help open"
  expect_zoom "$designed" 100 "with the help open"
  keys Return Town

  keys "alt+$s" Store
  keys "alt+$o" Town
  keys Tab Tab Return Store # the Store, whatever the layout
  keys "alt+$o" Town
  xdotool key --delay 40 "alt+$f" "$q" # File > Quit
  wait_until 20 eval "! kill -0 $gamepid 2>/dev/null" || fail "$layout: alt+$f $q did not quit the game"
  wait "$gamepid" || fail "$layout: the game exited with $?"
  stop_now "$gamepid"
done
# Under Wayland the layout is the compositor's: weston, drawing into this X server, takes its
# keyboard, and Qt's Wayland plugin maps the keys. The game says which of its windows is active.
layout=fr
weston --backend=x11-backend.so --use-pixman --socket=morvath-test --width=1024 --height=768 \
  >"$scratch/weston.log" 2>&1 &
started $!
wait_until 10 test -S "$XDG_RUNTIME_DIR/morvath-test" || fail "weston did not start"
setxkbmap -layout "$layout" # after weston's start, which sets the X server's keyboard itself
rm -f "$settings"
(cd "$scratch" && WAYLAND_DISPLAY=morvath-test QT_QPA_PLATFORM=wayland exec "$game" --report-windows) \
  >"$scratch/windows.log" 2>"$scratch/game.log" &
gamepid=$!
started "$gamepid"
reported_active() { tail -n 1 "$scratch/windows.log" | grep -q "^active=$1 "; }
wayland_keys() { # keys, then the window that must be active after them
  xdotool key --delay 40 "${@:1:$#-1}"
  wait_until 20 reported_active "${!#}" || fail "Wayland: '${!#}' is not active after ${*:1:$#-1}: $(tail -n 1 "$scratch/windows.log")"
}
wait_until 20 reported_active Morvath || fail "Wayland: the game did not start: $(tail -n 1 "$scratch/windows.log")"
wayland_keys Return Town
expect_zoom ctrl+equal 125 "under Wayland"
expect_zoom ctrl+agrave 100 "under Wayland"
wayland_keys F1 Morvath
expect_zoom ctrl+equal 125 "under Wayland with the help open"
expect_zoom ctrl+agrave 100 "under Wayland with the help open"
wayland_keys Return Town
xdotool key --delay 40 alt+f q
wait_until 20 eval "! kill -0 $gamepid 2>/dev/null" || fail "Wayland: alt+f q did not quit the game"
echo "keyboard layouts: passed"
