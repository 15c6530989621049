# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared by the test scripts (sourced, not run), above all those against real desktop parts:
# fail and skip, the packages they need, a private scratch folder, and private X displays,
# buses, window managers and compositors, each stopped by its own process id when the test
# ends. Waits on the clock, never blind sleeps.
#
# A script that wants more than the message when it fails (logs, what Orca said) defines
# on_failure; one that must undo more than the processes and the scratch folder on its way out
# defines on_exit. Both run with the scratch folder still there.

# The game starts in the desktop's language: these tests read and hear it in English, whatever
# the machine's locale.
export LANGUAGE=en

fail() {
  echo "FAIL: $*" >&2
  if declare -F on_failure >/dev/null; then on_failure >&2; fi
  exit 1
}
# CTest counts status 77 as skipped (SKIP_RETURN_CODE), never as passed.
skip() {
  echo "SKIP: $*"
  exit 77
}
# Prints each file under a header: for on_failure.
show_files() {
  local file
  for file in "$@"; do
    [ -e "$file" ] || continue
    echo "--- $file"
    cat "$file"
  done
}

# Skips, naming what is missing, when the machine lacks the packages of a purpose of
# scripts/packages.list. A test installs nothing: scripts/setup-deps does, before the tests.
need_packages() { # setup-deps, what they are for, purpose
  local missing
  missing="$("$1" --missing "$3")" || fail "scripts/setup-deps knows no purpose '$3'"
  [ -z "$missing" ] || skip "$2: not installed here ($missing); scripts/setup-deps $3 installs it"
}

# A tenth of a second, between two looks at something the test waits for.
tick() { read -r -t 0.1 <> <(:) || true; }
# Runs the command every tenth of a second until it succeeds (0) or the seconds are up (1),
# counted on the clock: on a loaded machine each look may itself take a while.
wait_until() { # seconds, command...
  local deadline=$((SECONDS + $1))
  shift
  while true; do
    "$@" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    tick
  done
}

# The processes this test started, stopped in reverse order when it ends.
pids=()
started() { pids+=("$1"); }
# Stops one process by its id: asks it, gives it ten seconds, then kills it. A stopped
# (SIGSTOP) process is let go on first, or it would never end.
stop_pid() { # process id
  kill -CONT "$1" 2>/dev/null || true
  kill "$1" 2>/dev/null || return 0
  wait_until 10 eval "! kill -0 $1 2>/dev/null" || kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
# Stops one process now and forgets it, so that its id, if reused, is never stopped again.
stop_now() { # process id
  stop_pid "$1"
  local k
  for k in "${!pids[@]}"; do [ "${pids[k]}" = "$1" ] && unset 'pids[k]'; done
  pids=("${pids[@]}")
}
# Stops a process that started others of its own (a bus launcher, say), those first.
stop_with_children() { # process id
  pkill -P "$1" 2>/dev/null || true
  stop_now "$1"
}
stop_started() {
  local k
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do stop_pid "${pids[k]}"; done
  pids=()
}

# A private scratch folder ($scratch, 0700), stopped and removed when the test ends.
make_scratch() {
  scratch="$(mktemp -d)"
  chmod 700 "$scratch"
  trap leave_machine_as_found EXIT
}
leave_machine_as_found() {
  if declare -F on_exit >/dev/null; then on_exit; fi
  stop_started
  rm -rf "$scratch"
}
# A home, configuration and runtime folder of the test's own, under $scratch.
private_home() {
  export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME"
  install -d -m 700 "$XDG_RUNTIME_DIR"
}

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() { # log file, screen (default 1280x1024x24)
  local display_fd number
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 "${2:-1280x1024x24}" -nolisten tcp >"$1" 2>&1 &
  started $!
  read -r -t 20 number <&"$display_fd" || fail "Xvfb did not start"
  exec {display_fd}>&-
  export DISPLAY=":$number"
}

# A session bus of the test's own: exports DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
  local address pid
  read -r address pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
  [ -n "$pid" ] || fail "no session bus"
  started "$pid"
  export DBUS_SESSION_BUS_ADDRESS="$address"
}

# openbox on $DISPLAY, waited for until it manages the screen.
start_openbox() { # log file
  openbox --sm-disable >"$1" 2>&1 &
  started $!
  wait_until 10 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "openbox did not start"
}

# weston, headless, on the Wayland socket morvath-test in $XDG_RUNTIME_DIR; weston_pid is its id.
start_weston() { # log file, extra weston options...
  local log="$1"
  shift
  weston --backend=headless-backend.so --use-pixman --socket=morvath-test --width=1280 --height=800 \
    "$@" >"$log" 2>&1 &
  weston_pid=$!
  started "$weston_pid"
  wait_until 10 test -S "$XDG_RUNTIME_DIR/morvath-test" || fail "weston did not start"
}
stop_weston() {
  stop_now "$weston_pid"
  weston_pid=""
}

# An empty system bus of the test's own: exports DBUS_SYSTEM_BUS_ADDRESS. Compositors ask the
# system bus for logind and the like, and must find nobody there rather than the machine's.
start_system_bus() {
  local address pid
  read -r address pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
  [ -n "$pid" ] || fail "no system bus"
  started "$pid"
  export DBUS_SYSTEM_BUS_ADDRESS="$address"
}

# Runs this script again ("$@" are its arguments) in a mount namespace of its own, where
# /run/systemd is an empty folder: GNOME's and KDE's compositors give up when the machine
# has seats but no logind answers them. Skips where no namespace can be made.
in_private_mounts() { # the script's arguments
  if [ "${MORVATH_PRIVATE_MOUNTS:-}" != yes ]; then
    unshare --mount --propagation private true 2>/dev/null ||
      skip "no private mount namespace can be made here (unshare --mount needs root)"
    MORVATH_PRIVATE_MOUNTS=yes exec unshare --mount --propagation private "$0" "$@"
  fi
  if [ -d /run/systemd ]; then
    mount -t tmpfs tmpfs /run/systemd || skip "/run/systemd cannot be hidden in the mount namespace"
  fi
}

# GNOME's compositor, mutter, headless with a 1280x800 virtual monitor, on the Wayland socket
# morvath-test, its XWayland display in xwayland_display. Skips when it does not come up.
start_mutter() { # log file
  # No key repeat: a key held longer than the repeat delay on a loaded machine would be typed twice.
  mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
  printf '[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n' >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
  GSETTINGS_BACKEND=keyfile RUNNING_UNDER_GDM=1 XDG_SESSION_TYPE=wayland \
    mutter --headless --wayland --virtual-monitor 1280x800 --wayland-display=morvath-test >"$1" 2>&1 &
  started $!
  wait_until 60 test -S "$XDG_RUNTIME_DIR/morvath-test" || skip "mutter does not start here: $(tail -n 5 "$1")"
  wait_until 60 grep -q 'Using public X11 display' "$1" || skip "mutter starts no XWayland here: $(tail -n 5 "$1")"
  xwayland_display="$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$1" | head -n 1)"
  # Its XWayland lets in only the clients that show mutter's cookie.
  XAUTHORITY="$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)"
  export XAUTHORITY
}

# KDE's compositor, KWin, with a 1280x800 virtual output, on the Wayland socket morvath-test,
# its XWayland display in xwayland_display; test clients may use its fake-input protocol, and
# what its scripts print goes to the log.
# The packaged kwin_wayland carries a file capability that containers may refuse to run: a
# copy without it is run. Skips when it does not come up.
start_kwin() { # log file
  cp "$(command -v kwin_wayland)" "$scratch/kwin_wayland"
  printf '[Keyboard]\nKeyRepeat=nothing\n' >"$XDG_CONFIG_HOME/kcminputrc" # as for mutter
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_LOGGING_RULES="kwin_scripting.debug=true" "$scratch/kwin_wayland" --virtual --xwayland --width 1280 --height 800 \
    --socket morvath-test >"$1" 2>&1 &
  local kwin=$!
  started "$kwin"
  wait_until 60 test -S "$XDG_RUNTIME_DIR/morvath-test" || skip "KWin does not start here: $(tail -n 5 "$1")"
  xwayland_display=""
  wait_until 60 eval 'xwayland_display="$(kwin_x11_display "$kwin")"; [ -n "$xwayland_display" ]' ||
    skip "KWin starts no XWayland here: $(tail -n 5 "$1")"
  wait_until 20 test -S "/tmp/.X11-unix/X${xwayland_display#:}" || skip "KWin's XWayland does not listen"
  wait_until 10 eval 'ps -o args= --ppid "$kwin" | grep -q Xwayland' ||
    skip "KWin starts XWayland on demand here (KWin 6): the keys typed through its fake input do not reach the game's X window"
}

# The X display KWin serves: KWin 5 starts XWayland at once on it ("Xwayland :1 ..."), KWin 6
# listens on its socket itself and starts XWayland when the first X client comes.
kwin_x11_display() { # KWin's process id
  local started sockets
  started="$(ps -o args= --ppid "$1" | sed -n 's/^[^ ]*Xwayland \(:[0-9]*\) .*/\1/p')"
  [ -n "$started" ] && { echo "$started"; return; }
  sockets="$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')"
  awk -v sockets="$sockets" 'BEGIN { split(sockets, list, "\n"); for (i in list) kwin[list[i]] = 1 }
       kwin[$7] && $8 ~ /^@?\/tmp\/\.X11-unix\/X[0-9]+$/ { sub(/.*X/, ":", $8); print $8; exit }' /proc/net/unix
}

# What KWin knows of its windows, from a KWin script: a line "CAPTION|X|Y|WIDTH|HEIGHT|STACKING"
# for each (a higher STACKING is drawn over a lower one).
kwin_windows() { # KWin's log file
  local log="$1" script="$scratch/windows-$RANDOM.js" id before
  cat >"$script" <<'JS'
var windows = workspace.windowList ? workspace.windowList() : workspace.clientList(); // KWin 6 : 5
for (var i = 0; i < windows.length; i++) {
  var w = windows[i], g = w.frameGeometry;
  print("KWINDOW " + [w.caption, g.x, g.y, g.width, g.height, w.stackingOrder].join("|"));
}
print("KWINDOWS DONE " + windows.length);
JS
  before="$(grep -c 'KWINDOWS DONE' "$log")"
  id="$(gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.loadScript \
    "$script" "$(basename "$script" .js)" | tr -dc '0-9')"
  gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.start >/dev/null
  wait_until 60 eval '[ "$(grep -c "KWINDOWS DONE" "$log")" -gt "$before" ]' || fail "KWin's script did not run (id $id)"
  awk -v skip="$before" '/KWINDOWS DONE/ { done++; next } done == skip && /KWINDOW / { sub(/.*KWINDOW /, ""); print }' "$log"
}
