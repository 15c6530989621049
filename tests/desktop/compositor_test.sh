#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game under the compositor of a real desktop, GNOME's mutter or KDE's KWin, headless with
# a virtual monitor, on X11 through XWayland (the game's default) and on native Wayland. Keys
# go in through the compositor itself, as from its own keyboard (mutter's remote-desktop API,
# KWin's fake-input protocol), and the desktop's Qt theme is the one its players get. After
# every key the window that has the keyboard is the expected screen, and only one game screen
# is shown at a time: title, Town, Store, Temple, Inn (Enter is its Ok), the travel chooser
# (Enter goes), the Crypt and back, F1, Ctrl+plus twice and Ctrl+0, Alt+F, File > Quit. The
# windows name themselves by the menu entry, the help box names its screen as its parent (so
# that the compositor can keep it over the screen; KWin does), and (GNOME) the icon loads as
# GNOME loads it.
# Everything is private (mount namespace, runtime folder, session and system buses) and
# stopped by its own process id. Skipped (status 77), with the reason, where the compositor
# is not installed or cannot run. Usage: compositor_test.sh gnome|kde GAME SETUP_DEPS SOURCE_DIR
set -uo pipefail
desktop="$1"
game="$2"
setup_deps="$3"
source_dir="$4"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../lib/desktop_test_lib.sh"
case "$desktop" in
gnome)
  need_packages "$setup_deps" "GNOME's compositor" gnome
  export XDG_CURRENT_DESKTOP=GNOME
  ;;
kde)
  need_packages "$setup_deps" "KDE's compositor" kde
  export XDG_CURRENT_DESKTOP=KDE
  ;;
*) fail "no such desktop: $desktop" ;;
esac
in_private_mounts "$@"

make_scratch
on_failure() {
  [ -n "${COMPOSITOR_TEST_KEEP:-}" ] && rm -rf "$COMPOSITOR_TEST_KEEP" && cp -r "$scratch" "$COMPOSITOR_TEST_KEEP"
  echo "--- the windows as the game saw them:"
  cat "$scratch/windows.out" 2>/dev/null
  show_files "$scratch/game.err" "$scratch/compositor.log"
}
private_home
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
start_session_bus
start_system_bus

entry_id="$(basename "$source_dir/data/org.morvath.Morvath.desktop.in" .desktop.in)"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$source_dir/data/org.morvath.Morvath.desktop.in")"

# Keys as xdotool names them ("alt+f", "ctrl+plus"), typed on the compositor's own keyboard.
declare -A keysym=([Return]=0xff0d [Tab]=0xff09 [Escape]=0xff1b [F1]=0xffbe [Down]=0xff54 [Up]=0xff52
  [space]=0x20 [alt]=0xffe9 [ctrl]=0xffe3 [shift]=0xffe1 [plus]=0x2b [0]=0x30 [f]=0x66 [i]=0x69 [l]=0x6c
  [o]=0x6f [q]=0x71 [s]=0x73 [t]=0x74)
declare -A evdev=([Return]=28 [Tab]=15 [Escape]=1 [F1]=59 [Down]=108 [Up]=103 [space]=57 [alt]=56 [ctrl]=29
  [shift]=42 [equal]=13 [0]=11 [f]=33 [i]=23 [l]=38 [o]=24 [q]=16 [s]=31 [t]=20)
start_keyboard() {
  case "$desktop" in
  gnome)
    coproc keyboard { exec /usr/bin/python3 "$here/mutter_keys.py" 2>"$scratch/keys.err"; }
    # shellcheck disable=SC2154 # coproc sets keyboard_PID
    started "$keyboard_PID"
    local answer
    read -r -t 60 answer <&"${keyboard[0]}" && [ "$answer" = ok ] ||
      fail "mutter's remote desktop takes no keys: $(cat "$scratch/keys.err")"
    ;;
  kde)
    local protocol=/usr/share/plasma-wayland-protocols/fake-input.xml
    wayland-scanner client-header "$protocol" "$scratch/fake-input-client-protocol.h" &&
      wayland-scanner private-code "$protocol" "$scratch/fake-input-protocol.c" &&
      cc -o "$scratch/kwin_fake_input" -I"$scratch" "$here/kwin_fake_input.c" "$scratch/fake-input-protocol.c" \
        -lwayland-client || fail "the fake-input client does not build"
    ;;
  esac
}
# Presses the keys of one combination in order and releases them in reverse.
type_key() { # combination, as "ctrl+plus"
  local names name codes=() k
  IFS=+ read -ra names <<<"$1"
  # KWin types evdev codes: "+" is Shift and "=" on the keyboard it has.
  [ "$desktop" = kde ] && [ "${names[-1]}" = plus ] && names=("${names[@]:0:${#names[@]}-1}" shift equal)
  case "$desktop" in
  gnome)
    for name in "${names[@]}" ; do codes+=("${keysym[$name]:?no keysym for $name}"); done
    # Typed as a hand types: the modifiers a moment before the key, the key held a moment.
    # Typed all at once, Alt+F sometimes left the File menu shut under GNOME 48's native Wayland.
    for code in "${codes[@]}"; do
      [ "$code" = "${codes[-1]}" ] && [ ${#codes[@]} -gt 1 ] && sleep 0.15
      send_keysym "$code" 1
    done
    sleep 0.1
    for ((k = ${#codes[@]} - 1; k >= 0; k--)); do send_keysym "${codes[k]}" 0; done
    ;;
  kde)
    for name in "${names[@]}" ; do codes+=("${evdev[$name]:?no key code for $name}"); done
    local events=()
    for code in "${codes[@]}"; do events+=("$code:1"); done
    for ((k = ${#codes[@]} - 1; k >= 0; k--)); do events+=("${codes[k]}:0"); done
    WAYLAND_DISPLAY=morvath-test "$scratch/kwin_fake_input" "${events[@]}" || fail "KWin took no keys"
    ;;
  esac
}
send_keysym() { # keysym, 1 or 0
  local answer
  echo "$1 $2" >&"${keyboard[1]}"
  read -r -t 60 answer <&"${keyboard[0]}" && [ "$answer" = ok ] || fail "mutter did not take key $1"
}

# The game's own account of its windows (scripted_game --report-windows), last line.
windows_now() { tail -n 1 "$scratch/windows.out" 2>/dev/null; }
active_title() { windows_now | sed -n 's/^active=\(.*\) [0-9]*x[0-9]* shown=.*/\1/p'; }
active_size() { windows_now | sed -n 's/^active=.* \([0-9]*x[0-9]*\) shown=.*/\1/p'; }
wider_than() { local size; size="$(active_size)"; [ -n "$size" ] && [ "${size%x*}" -gt "$1" ]; }
windows_are() { # active title, shown titles, menu (yes/no)
  [[ "$(windows_now)" =~ ^active=(.*)\ [0-9]+x[0-9]+\ shown=(.*)\ menu=(yes|no)$ ]] &&
    [ "${BASH_REMATCH[1]}" = "$1" ] && [ "${BASH_REMATCH[2]}" = "$2" ] && [ "${BASH_REMATCH[3]}" = "$3" ]
}
# On X11, the compositor's own word for the active window.
x11_active_is() { [ "$(DISPLAY="$xwayland_display" xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }
expect_windows() { # active title, shown titles, after what[, menu]
  wait_until 60 windows_are "$1" "$2" "${4:-no}" ||
    fail "after $3: expected '$1' active with $2 shown (menu ${4:-no}), the game has: $(windows_now)"
  if [ "$platform" = xcb ]; then
    wait_until 60 x11_active_is "$1" ||
      fail "after $3: the compositor calls '$(DISPLAY="$xwayland_display" xdotool getactivewindow getwindowname)' active, not '$1'"
  fi
}
key() { # key, the active window after it, the windows shown (default the active one alone)
  type_key "$1"
  expect_windows "$2" "${3:-$2}" "$1"
}

# The title of the window the first box (the help) names as its parent, from WAYLAND_DEBUG:
# the compositor can keep a box over its screen only when it knows the screen.
help_box_parent() {
  # WAYLAND_DEBUG writes an object as xdg_toplevel@31 (libwayland 1.22) or xdg_toplevel#31 (1.23).
  awk '/ -> xdg_toplevel[@#][0-9]*\.set_title\(/ { id = $0; sub(/.*xdg_toplevel[@#]/, "", id); sub(/\..*/, "", id)
         title = $0; sub(/.*set_title\("/, "", title); sub(/"\).*/, "", title); titles[id] = title }
       / -> xdg_toplevel[@#][0-9]*\.set_parent\(xdg_toplevel[@#]/ { parent = $0; sub(/.*set_parent\(xdg_toplevel[@#]/, "", parent)
         sub(/\).*/, "", parent); print titles[parent]; exit }' "$scratch/game.err"
}

# KWin puts the help box over the Town: its centre on the Town, and stacked above it.
kwin_keeps_the_box_over_the_town() {
  kwin_windows "$scratch/compositor.log" >"$scratch/kwin-windows.log"
  awk -F'|' '$1 == "Town" { tx = $2; ty = $3; tw = $4; th = $5; ts = $6; towns++ }
             $1 == "Morvath" { cx = $2 + $4 / 2; cy = $3 + $5 / 2; bs = $6; boxes++ }
             END { exit !(towns == 1 && boxes == 1 && cx > tx && cx < tx + tw && cy > ty && cy < ty + th && bs > ts) }' \
    "$scratch/kwin-windows.log" || fail "KWin has the help box elsewhere than over the Town: $(paste -s -d ' ' "$scratch/kwin-windows.log")"
}

play() { # platform: xcb or wayland
  platform="$1"
  echo "== $desktop, $platform"
  : >"$scratch/windows.out"
  (cd "$scratch" && DISPLAY="$xwayland_display" WAYLAND_DISPLAY=morvath-test QT_QPA_PLATFORM="$platform" \
    WAYLAND_DEBUG="$([ "$platform" = wayland ] && echo 1)" exec "$game" --report-windows) \
    >"$scratch/windows.out" 2>"$scratch/game.err" &
  local gamepid=$!
  started "$gamepid"
  expect_windows Morvath Morvath "the start"
  if [ "$platform" = xcb ]; then
    DISPLAY="$xwayland_display" xprop -id "$(DISPLAY="$xwayland_display" xdotool getactivewindow)" WM_CLASS |
      grep -qF ", \"$wm_class\"" || fail "the X11 class is not the menu entry's $wm_class"
  fi
  key Return Town                          # New Game
  key alt+s Store
  key alt+o Town                           # Ok, nothing bought
  key alt+t Temple
  key Escape Town
  key alt+i Inn
  key Return Town                          # Ok, Enter on the Inn
  key alt+l "Where shall you go?"
  key Down "Where shall you go?"           # the Swamp
  key Down "Where shall you go?"           # the Crypt
  key Return Crypt                         # Enter on the chooser
  key Escape "Where shall you go?"         # Leave
  key Up "Where shall you go?"             # the Swamp
  key Up "Where shall you go?"             # the Town
  key Return Town
  key F1 Morvath Morvath,Town              # the help, over the Town
  [ "$desktop" = kde ] && kwin_keeps_the_box_over_the_town
  key Escape Town
  local designed
  designed="$(active_size)"
  key ctrl+plus Town
  key ctrl+plus Town                       # 150%
  wait_until 60 wider_than $((${designed%x*} * 14 / 10)) || fail "Ctrl+plus twice left the Town at $(active_size)"
  key ctrl+0 Town
  wait_until 60 eval '[ "$(active_size)" = "$designed" ]' ||
    fail "Ctrl+0 gave the Town $(active_size), not its designed $designed"
  type_key alt+f
  expect_windows Town Town "alt+f" yes
  type_key q                               # File > Quit
  wait_until 20 eval '! kill -0 "$gamepid" 2>/dev/null' || fail "File > Quit did not end the game"
  wait "$gamepid" || fail "the game exited with $?"
  if [ "$platform" = wayland ]; then
    grep -qF "set_app_id(\"$entry_id\")" "$scratch/game.err" || fail "the Wayland app id is not the menu entry's $entry_id"
    [ "$(help_box_parent)" = Town ] || fail "the help box does not name the Town as its parent window"
  fi
}

case "$desktop" in
gnome) start_mutter "$scratch/compositor.log" ;;
kde) start_kwin "$scratch/compositor.log" ;;
esac
start_keyboard
play xcb
play wayland

if [ "$desktop" = gnome ]; then
  # GNOME's dash loads the icon from a stream, by its content alone, as here.
  /usr/bin/python3 - "$source_dir/data/$entry_id.svg" <<'EOF' || fail "GdkPixbuf does not load the icon by its content"
import sys
import gi
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, Gio
GdkPixbuf.Pixbuf.new_from_stream(Gio.File.new_for_path(sys.argv[1]).read(None), None)
EOF
fi
echo "$desktop: passed"
