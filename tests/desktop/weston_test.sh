#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game under weston, a real Wayland compositor, headless and private (own runtime folder,
# own socket, stopped by its own process id):
# - without XWayland it falls back to Wayland by itself, walks a short path, names itself by
#   the menu entry's id, and writes nothing to stderr; a window or message box minimized from
#   Qt's own title bar comes back;
# - with XWayland it comes up on X11, with the class the menu entry names and the fixed size
#   and placement it asks for.
# Skipped (status 77) only where weston is not installed.
# Usage: weston_test.sh WALK_GAME SETUP_DEPS
set -uo pipefail
game="$1"
setup_deps="$2"
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
need_packages "$setup_deps" "weston and Qt's Wayland plugin" weston

make_scratch
on_failure() {
  [ -n "${WESTON_TEST_KEEP:-}" ] && cp -r "$scratch" "$WESTON_TEST_KEEP"
  show_files "$scratch"/*.log "$scratch"/*.err
}

export XDG_RUNTIME_DIR="$scratch/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# weston is no GNOME or KDE: a desktop name or Qt theme from the caller would load their
# platform theme into a game that runs on weston alone.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME

echo "== weston without XWayland: Wayland by itself"
start_weston "$scratch/weston.log"
WAYLAND_DISPLAY=morvath-test timeout 60 "$game" >"$scratch/walk.out" 2>"$scratch/walk.err" || fail "the walk failed"
grep -qx 'platform wayland' "$scratch/walk.out" || fail "not on Wayland: $(head -n 1 "$scratch/walk.out")"
[ "$(paste -s -d ' ' "$scratch/walk.out")" = "platform wayland Title Town Where Crypt Where walked" ] ||
  fail "the path went: $(paste -s -d ' ' "$scratch/walk.out")"
[ ! -s "$scratch/walk.err" ] || fail "stderr: $(cat "$scratch/walk.err")"
WAYLAND_DEBUG=1 WAYLAND_DISPLAY=morvath-test timeout 60 "$game" >/dev/null 2>"$scratch/protocol.err"
grep -q 'set_app_id("org.morvath.Morvath")' "$scratch/protocol.err" || fail "the app id is not the menu entry's"

echo "== native Wayland: minimized from Qt's own title bar, a window comes back"
(cd "$scratch" && WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=morvath-test timeout 60 "$game" --minimize \
  >"$scratch/minimize.out" 2>"$scratch/minimize.protocol") || fail "the walk after a minimize failed"
[ "$(paste -s -d ' ' "$scratch/minimize.out")" = "platform wayland minimized Title back Title Title Town Where Crypt Where walked" ] ||
  fail "after a minimize: $(paste -s -d ' ' "$scratch/minimize.out")"
# The compositor was asked to minimize, then given the window afresh.
minimized_at="$(grep -n 'set_minimized()' "$scratch/minimize.protocol" | head -n 1 | cut -d: -f1)"
remapped_at="$(grep -n 'get_toplevel' "$scratch/minimize.protocol" | tail -n 1 | cut -d: -f1)"
[ -n "$minimized_at" ] && [ "${remapped_at:-0}" -gt "$minimized_at" ] || fail "the window was not shown afresh"
[ "$(grep -c 'set_minimized()' "$scratch/minimize.protocol")" -eq 1 ] || fail "the window was minimized again"
(cd "$scratch" && QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=morvath-test timeout 60 "$game" --message --minimize \
  >"$scratch/box.out" 2>"$scratch/box.err") || fail "the message box after a minimize failed"
[ "$(paste -s -d ' ' "$scratch/box.out")" = "platform wayland minimized MessageBox back MessageBox closed" ] ||
  fail "the message box after a minimize: $(paste -s -d ' ' "$scratch/box.out")"
[ ! -s "$scratch/box.err" ] || fail "stderr: $(cat "$scratch/box.err")"
stop_weston

echo "== weston with XWayland: X11 by default"
start_weston "$scratch/weston.log" --xwayland
display=""
xwayland_listens() {
  display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$scratch/weston.log" | head -n 1)"
  [ -n "$display" ]
}
wait_until 10 xwayland_listens || fail "XWayland did not start"
DISPLAY="$display" WAYLAND_DISPLAY=morvath-test "$game" --stay >/dev/null 2>"$scratch/stay.err" &
staying=$!
started "$staying"
window=""
title_screen_placed() {
  window="$(DISPLAY="$display" xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Morvath".*/\1/p' | head -n 1)"
  [ -n "$window" ] && DISPLAY="$display" xprop -id "$window" WM_NORMAL_HINTS 2>/dev/null | grep -q 'specified location'
}
wait_until 30 title_screen_placed || [ -n "$window" ] || fail "no title screen on XWayland"
DISPLAY="$display" xprop -id "$window" WM_CLASS WM_NORMAL_HINTS _NET_WM_ICON >"$scratch/props.log" 2>&1
stop_now "$staying"
DISPLAY="$display" WAYLAND_DISPLAY=morvath-test timeout 60 "$game" >"$scratch/x11walk.out" 2>"$scratch/x11walk.err" &
walk=$!
started "$walk"
grep -q 'WM_CLASS(STRING) = ".*", "Morvath"' "$scratch/props.log" || fail "the X11 class is not Morvath"
grep -q 'Icon (64 x 64)' "$scratch/props.log" || fail "the window has no icon of the game's"
# What the game asked for (weston's own window manager may place it elsewhere): a fixed size,
# centred on the 1280 by 800 output.
read -r width height < <(sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' "$scratch/props.log")
[ -n "$width" ] || fail "no fixed size asked for"
grep -q "program specified maximum size: $width by $height" "$scratch/props.log" || fail "the size is not fixed"
grep -q "specified location: $(((1280 - width) / 2)), $(((800 - height) / 2))" "$scratch/props.log" ||
  fail "the game did not ask to be centred"
wait "$walk" || fail "the walk on XWayland failed"
grep -qx 'platform xcb' "$scratch/x11walk.out" || fail "not on X11 by default: $(head -n 1 "$scratch/x11walk.out")"
grep -qx 'walked' "$scratch/x11walk.out" || fail "the walk on XWayland stopped"
stop_weston
echo "weston: passed"
